#!/usr/bin/env python3
"""Writes small scenes of the alternate front end for its scenario tests.

MainMenu, NewTruckSelection (three trucks and a minimap), LevelSelection (the ten-level selector
and the forest panel, whose four levels are fewer than the ten that hide the unlock-all button),
TruckSelection 1 (a carousel of four items in three tag groups, and the data holder), DorvCity 4
and DorvCity (the in-level menus), and stand-ins for the scenes they lead to. Besides: OneTruck
(a selector over a single truck, no minimap), SecondHolder (another data holder) and
EmptyCarousel (a carousel without items).
Run: python3 tests/assets/altfront/make_scene.py
"""
import json
import os

here = os.path.dirname(os.path.abspath(__file__))
objects = []
scenes = []


def begin_scene():
    global objects
    objects = []


def obj(id, name=None, parent=None, active=True, tag=None, position=None, components=None):
    o = {"id": id, "name": name or id}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if parent:
        o["parent"] = parent
    if position:
        o["transform"] = {"position": position}
    o["components"] = components or []
    objects.append(o)


def element(id, name=None, parent=None, active=True, tag=None):
    obj(id, name, parent=parent, active=active, tag=tag, components=[{"type": "RectTransform"}])


def button(id, name, parent, target, type, operation, argument=None, active=True, interactable=True):
    call = {"target": target, "type": type, "operation": operation}
    if argument is not None:
        call["argument"] = argument
    fields = {"onClick": [call]}
    if not interactable:
        fields["interactable"] = False
    obj(id, name, parent=parent, active=active, components=[
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "fields": fields}])


def canvas(id="canvas"):
    obj(id, "Canvas", components=[{"type": "RectTransform"}, {"type": "Canvas"}])


def sound():
    obj("sound", "Sound", components=[{"type": "SoundManager", "fields": {
        "button": "button", "MainMenu": "MainMenu", "GamePlay": "GamePlay", "LevelComplete": "LevelComplete",
        "LevelFail": "LevelFail", "soundSource": "soundSource", "musicSource": "musicSource"}}])
    obj("soundSource", "SoundSource", parent="sound", components=[{"type": "AudioSource"}])
    obj("musicSource", "MusicSource", parent="sound", components=[{"type": "AudioSource"}])


def write(name):
    scenes.append(name)
    with open(os.path.join(here, "scenes", name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1, ensure_ascii=False)
        f.write("\n")


begin_scene()
write("Quiet")

# ---- the main menu ----------------------------------------------------------------------
begin_scene()
sound()
obj("menu", "Menu", components=[{"type": "MainMenuManager", "fields": {"loadingScreen": "loading"}}])
canvas()
button("trucks", "Trucks", "canvas", "menu", "MainMenuManager", "TruckSelection")
button("more", "More", "canvas", "menu", "MainMenuManager", "More")
button("rate", "RateUs", "canvas", "menu", "MainMenuManager", "RateUs")
element("loading", "LoadingScreen", parent="canvas", active=False)
write("MainMenu")

# ---- the truck selector -----------------------------------------------------------------
begin_scene()
sound()
obj("map", "Map", components=[{"type": "Minimap"}])
obj("selector", "Selector", components=[{"type": "TruckSelector", "fields": {
    "truckTransform": "map", "loadingScreen": "loading"}}])
# Ten metres apart, so the minimap's player shows by its position which truck it is.
for i in range(3):
    obj(f"truck{i}", f"Truck{i}", parent="selector", position=[i * 10, 0, 0])
canvas()
button("left", "Left", "canvas", "selector", "TruckSelector", "ToggleLeft")
button("right", "Right", "canvas", "selector", "TruckSelector", "ToggleRight")
button("select", "Select", "canvas", "selector", "TruckSelector", "ConfirmSelectButton")
button("back", "Back", "canvas", "selector", "TruckSelector", "GotoMainMenu")
element("loading", "LoadingScreen", parent="canvas", active=False)
write("NewTruckSelection")

# One truck, which logs when it is switched off and on; no minimap.
begin_scene()
sound()
obj("selector", "Selector", components=[{"type": "TruckSelector", "fields": {"loadingScreen": "loading"}}])
obj("only", "Only", parent="selector", components=[{"type": "HookProbe", "fields": {"frameLines": 0}}])
canvas()
button("left", "Left", "canvas", "selector", "TruckSelector", "ToggleLeft")
button("right", "Right", "canvas", "selector", "TruckSelector", "ToggleRight")
element("loading", "LoadingScreen", parent="canvas", active=False)
write("OneTruck")

# ---- the level selection: ten city levels and the forest panel ---------------------------
begin_scene()
sound()
obj("city", "City", components=[{"type": "LevelSelector", "fields": {
    "loadingScreen": "loading", "lockImagesList": [f"lock{i + 1}" for i in range(10)]}}])
forest = 4
obj("forest", "Forest", components=[{"type": "levelSelectionScript", "fields": {
    "forestLevels": [f"forestLock{i + 1}" for i in range(forest)],
    "slides": [f"forestLevel{i + 1}" for i in range(forest)],
    "forestLevel": "forestPanel", "Loading": "forestLoading", "unlockAllLevels": "unlockAll",
    "playButton": "play"}}])
canvas()
for i in range(10):
    button(f"level{i + 1}", f"Level{i + 1}", "canvas", "city", "LevelSelector", f"Level{i + 1}")
    element(f"lock{i + 1}", f"Lock{i + 1}", parent=f"level{i + 1}")
button("cityBack", "CityBack", "canvas", "city", "LevelSelector", "GotoMainMenu")
button("showForest", "ShowForest", "canvas", "forest", "levelSelectionScript", "ForestLevelClicked")
element("loading", "LoadingScreen", parent="canvas")
# The forest panel starts hidden; the screen's start shows it.
element("forestPanel", "ForestPanel", parent="canvas", active=False)
# Level 2's button is configured not interactable: an unlocked count above it leaves it so.
for i in range(forest):
    button(f"forestLevel{i + 1}", f"ForestLevel{i + 1}", "forestPanel", "forest", "levelSelectionScript",
           "forestLevelClicked", i, interactable=i != 1)
    element(f"forestLock{i + 1}", f"ForestLock{i + 1}", parent=f"forestLevel{i + 1}", active=False)
button("play", "Play", "forestPanel", "forest", "levelSelectionScript", "playuttonlicked")
button("unlockAll", "UnlockAll", "forestPanel", "forest", "levelSelectionScript", "UnlockAll")
button("modes", "Modes", "forestPanel", "forest", "levelSelectionScript", "BackToModeSelection")
button("home", "Home", "forestPanel", "forest", "levelSelectionScript", "Home")
element("forestLoading", "ForestLoading", parent="canvas")
write("LevelSelection")

# ---- the carousel and the data holder ----------------------------------------------------
begin_scene()
obj("carousel", "Carousel", components=[{"type": "TruckSelection", "fields": {
    "itemList": ["redTruck", "redPanel", "blueTruck", "greenTruck"], "itemSpot": 2,
    "mainMenuPanel": "mainPanel", "truckSelectionPanel": "trucksPanel"}}])
obj("redTruck", "RedTruck", parent="carousel", tag="Red")
obj("redPanel", "RedPanel", parent="carousel", tag="Red")
obj("blueTruck", "BlueTruck", parent="carousel", tag="Blue")
obj("greenTruck", "GreenTruck", parent="carousel", tag="Green")
# A second carousel of three items, each its own group, starting at position 0; the probes let a
# script switch an item on by hand.
obj("trio", "Trio", components=[{"type": "TruckSelection", "fields": {
    "itemList": ["trioA", "trioB", "trioC"], "mainMenuPanel": "mainPanel", "truckSelectionPanel": "trucksPanel"}}])
for k in "ABC":
    obj(f"trio{k}", f"Trio{k}", parent="trio", tag=f"Trio{k}",
        components=[{"type": "HookProbe", "fields": {"frameLines": 0}}])
# The probe lets a script destroy the holder by other means.
obj("holder", "Holder", components=[{"type": "DataHandler"}, {"type": "HookProbe", "fields": {"frameLines": 0}}])
canvas()
element("mainPanel", "MainPanel", parent="canvas", active=False)
button("mainPlay", "MainPlay", "mainPanel", "carousel", "TruckSelection", "PlayTheGame")
element("trucksPanel", "TrucksPanel", parent="canvas")
button("left", "Left", "trucksPanel", "carousel", "TruckSelection", "LeftSelection")
button("right", "Right", "trucksPanel", "carousel", "TruckSelection", "RightSelection")
button("back", "Back", "trucksPanel", "carousel", "TruckSelection", "GotoMainMenu")
button("playGame", "PlayGame", "trucksPanel", "carousel", "TruckSelection", "PlayTheGame")
write("TruckSelection 1")

begin_scene()
obj("holder2", "Holder2", components=[{"type": "DataHandler"}])
obj("holder2Part", "Holder2Part", parent="holder2", components=[{"type": "HookProbe", "fields": {"frameLines": 0}}])
obj("bystander", "Bystander")
write("SecondHolder")

begin_scene()
obj("carousel", "Carousel", components=[{"type": "TruckSelection", "fields": {
    "mainMenuPanel": "mainPanel", "truckSelectionPanel": "trucksPanel"}}])
obj("mainPanel", "MainPanel", active=False)
obj("trucksPanel", "TrucksPanel")
write("EmptyCarousel")


# ---- the driving scenes ------------------------------------------------------------------
# tips_shown: how the scene configures the tips panel; the menus' start leaves it so.
def driving(name, tips_shown):
    begin_scene()
    # A sound manager, so that a sound these menus must not make would show.
    sound()
    obj("gui", "GUI", components=[{"type": "GUIManager", "fields": {
        "tipsPanel": "tips", "pausePanel": "pause", "loadingScreen": "loading"}}])
    obj("game", "Game", components=[{"type": "GamePlayManager"}, {"type": "TimeCounter"}])
    canvas()
    element("tips", "Tips", parent="canvas", active=tips_shown)
    button("closeTips", "CloseTips", "tips", "gui", "GUIManager", "HideTipsPanel")
    button("pauseButton", "PauseButton", "canvas", "gui", "GUIManager", "ShowPausePanel")
    element("pause", "Pause", parent="canvas")
    button("resume", "Resume", "pause", "gui", "GUIManager", "HidePausePanel")
    button("restart", "Restart", "pause", "gui", "GUIManager", "RestartLevel")
    button("home", "Home", "pause", "gui", "GUIManager", "GotoHomeMenu")
    button("next", "Next", "pause", "gui", "GUIManager", "GoToNextLevel")
    element("loading", "LoadingScreen", parent="canvas", active=False)
    write(name)


driving("DorvCity 4", True)
driving("DorvCity", False)

# Where the in-level menus lead: the game's own front end.
for name in ["Pelorin_MainMenu", "Pelorin_LevelSelection"]:
    begin_scene()
    obj("marker", name + "Marker")
    write(name)

with open(os.path.join(here, "build.json"), "w") as f:
    f.write('{ "scenes": ' + json.dumps(scenes) + ' }\n')
