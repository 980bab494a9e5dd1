#!/usr/bin/env python3
"""Writes small versions of the game's scenes for the game components' tests.

Pelorin_GamePlay: ten levels laid out on a line, simple objects for every per-level list, static
trigger volumes for the markers and the water, two colliders to stand in for the truck
("Chassis", tagged Player) and for anything else ("Cow"), and the in-level panels with their
buttons. Pelorin_MainMenu and Pelorin_LevelSelection: the front-end screens with their buttons.
Each scene holds a SoundManager, the ad bridge and the interstitial manager.
Run: python3 tests/assets/game/make_scene.py
"""
import json
import os

objects = []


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


def trigger(size=(4, 4, 4)):
    return {"type": "BoxCollider", "fields": {"isTrigger": True, "size": list(size)}}


def button(id, name, parent, target, type, operation, argument=None, active=True):
    call = {"target": target, "type": type, "operation": operation}
    if argument is not None:
        call["argument"] = argument
    obj(id, name, parent=parent, active=active, components=[
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "fields": {"onClick": [call]}}])


def sound_and_ads(source_volume=None):
    """source_volume: the sources' volume before any sound, to show that every sound plays at 1."""
    source = {"type": "AudioSource"}
    if source_volume is not None:
        source["fields"] = {"volume": source_volume}
    obj("sound", "Sound", components=[{"type": "SoundManager", "fields": {
        "button": "button", "MainMenu": "MainMenu", "GamePlay": "GamePlay", "LevelComplete": "LevelComplete",
        "LevelFail": "LevelFail", "soundSource": "soundSource", "musicSource": "musicSource"}}])
    obj("soundSource", "SoundSource", parent="sound", components=[source])
    obj("musicSource", "MusicSource", parent="sound", components=[source])
    obj("adManager", "Tavi_ADManager", components=[{"type": "TaviADManager"}])
    obj("ads", "AdsManager", components=[{"type": "AdsManager"}])


def write(name):
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "scenes", name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1, ensure_ascii=False)
        f.write("\n")


levels = range(10)

# ---- the main menu ----------------------------------------------------------------------
begin_scene()
sound_and_ads()
obj("menu", "MainMenu", components=[{"type": "Pelorin_MainMenuManager", "fields": {
    "mainMenuPanel": "menuCanvas", "loadingScreen": "menuLoading"}}])
obj("menuCanvas", "MenuCanvas", components=[{"type": "RectTransform"}, {"type": "Canvas"}])
button("play", "Play", "menuCanvas", "menu", "Pelorin_MainMenuManager", "LevelSelection")
button("moreApps", "MoreApps", "menuCanvas", "menu", "Pelorin_MainMenuManager", "MoreApps")
button("rate", "RateUs", "menuCanvas", "menu", "Pelorin_MainMenuManager", "RateUs")
obj("menuLoading", "LoadingScreen", parent="menuCanvas", active=False, components=[{"type": "RectTransform"}])
write("Pelorin_MainMenu")

# ---- the level selection ----------------------------------------------------------------
begin_scene()
sound_and_ads()
obj("selection", "LevelSelection", components=[{"type": "Pelorin_LevelSelectionManager", "fields": {
    "lockImages": [f"lock{i}" for i in levels], "levelSlidesButtons": [f"level{i + 1}" for i in levels],
    "loadingScreen": "selectionLoading"}}])
obj("selectionCanvas", "SelectionCanvas", components=[{"type": "RectTransform"}, {"type": "Canvas"}])
for i in levels:
    button(f"level{i + 1}", f"Level{i + 1}", "selectionCanvas", "selection", "Pelorin_LevelSelectionManager",
           "LevelClicked", i + 1)
    obj(f"lock{i}", f"Lock{i + 1}", parent=f"level{i + 1}", components=[{"type": "RectTransform"}, {"type": "Image"}])
button("home", "Home", "selectionCanvas", "selection", "Pelorin_LevelSelectionManager", "Home")
button("unlock", "UnlockByVideo", "selectionCanvas", "selection", "Pelorin_LevelSelectionManager", "ADUnlockLevel")
obj("selectionLoading", "LoadingScreen", parent="selectionCanvas", components=[{"type": "RectTransform"}])
write("Pelorin_LevelSelection")

# ---- the gameplay scene -----------------------------------------------------------------
begin_scene()
sound_and_ads(source_volume=0.25)
# A second manager, off at first: enabling it makes it the one that plays.
obj("sound2", "Sound2", components=[{"type": "SoundManager", "enabled": False, "fields": {
    "button": "button", "MainMenu": "MainMenu", "GamePlay": "GamePlay", "LevelComplete": "LevelComplete",
    "LevelFail": "LevelFail", "soundSource": "soundSource2", "musicSource": "musicSource2"}},
    {"type": "HookProbe", "fields": {"frameLines": 0}}])
obj("soundSource2", "SoundSource2", parent="sound2", components=[{"type": "AudioSource"}])
obj("musicSource2", "MusicSource2", parent="sound2", components=[{"type": "AudioSource"}])

obj("truck", "Truck", position=[-50, 0, -50])
obj("chassis", "Chassis", parent="truck", tag="Player", components=[{"type": "BoxCollider"}])
obj("cab", "Cab", parent="truck", tag="Player", components=[{"type": "BoxCollider"}])
for i in levels:
    obj(f"loaded{i}", f"Loaded{i}", parent="truck")
obj("cow", "Cow", position=[-80, 0, -80], components=[{"type": "BoxCollider"}])
obj("map", "Map", components=[{"type": "Minimap"}])

for i in levels:
    obj(f"start{i}", f"Start{i}", position=[i * 100, 0, 0])
    obj(f"cagePoint{i}", f"CagePoint{i}", position=[i * 100, 0, 40])
    obj(f"finalPoint{i}", f"FinalPoint{i}", position=[i * 100, 0, 80])
    obj(f"cageEntry{i}", f"CageEntry{i}")
    # Level 0's group has twelve variants: the draw never shows the last two.
    variants = 12 if i == 0 else 10
    obj(f"group{i}", f"Group{i}", position=[i * 100, 0, 20], components=[{"type": "Pelorin_RandomeIndexGenerator",
        "fields": {"RandomLoaderAnimals": [f"group{i}v{j}" for j in range(variants)]}}])
    for j in range(variants):
        obj(f"group{i}v{j}", f"Group{i}Variant{j}", parent=f"group{i}")

obj("manager", "Manager", components=[{"type": "Pelorin_GamplayManager", "fields": {
    "RandomLoaderAnimals": [f"group{i}" for i in levels], "trucksList": "truck",
    "trucksStartPositons": [f"start{i}" for i in levels], "finalPointsInCages": [f"cagePoint{i}" for i in levels],
    "finalPositionInCagesPrefabe": "cageTarget", "truckTransform": "map"}}])
obj("loadingMarker", "LoadingMarker", position=[0, 0, 20], components=[trigger(), {"type": "Pelorin_LoaderPosition",
    "fields": {"loadedAnimalsInTrucks": [f"loaded{i}" for i in levels], "finalPositions": [f"finalPoint{i}" for i in levels],
               "finalDistinationPrefabe": "finalMarker"}}])
obj("cageTarget", "CageTarget", active=False, components=[trigger(), {"type": "Pelorin_MoveToCagesPosition",
    "fields": {"trucksList": [f"cageEntry{i}" for i in levels]}}])
obj("finalMarker", "FinalMarker", active=False, components=[trigger(), {"type": "Pelorin_LevelEndFinalPosition",
    "fields": {"timerText": "timer", "levelCompletePanel": "completePanel", "levelFailPanel": "failPanel",
               "parkingImage": "parking"}}])
obj("water", "Water", position=[0, 0, -30], components=[trigger((20, 2, 20)), {"type": "Pelorin_WaterDetector",
    "fields": {"levelFailPanel": "failPanel"}}])

obj("hud", "HUD", components=[{"type": "RectTransform"}, {"type": "Canvas"}])
obj("timer", "TimerText", parent="hud", components=[{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "--"}}])
obj("parking", "ParkingImage", parent="hud", components=[{"type": "RectTransform"}, {"type": "Image", "fields": {
    "type": "Filled", "fillAmount": 0.5}}])
obj("failPanel", "LevelFailPanel", parent="hud", active=False, components=[{"type": "RectTransform"}])
button("failRestart", "FailRestart", "failPanel", "gui", "Pelorin_GUIManager", "RestartLevel")
button("failHome", "FailHome", "failPanel", "gui", "Pelorin_GUIManager", "GotoHomeMenu")
obj("completePanel", "LevelCompletePanel", parent="hud", active=False, components=[{"type": "RectTransform"}])
button("next", "Next", "completePanel", "gui", "Pelorin_GUIManager", "GoToNextLevel")
button("completeHome", "CompleteHome", "completePanel", "gui", "Pelorin_GUIManager", "GotoHomeMenu")
button("completeRestart", "CompleteRestart", "completePanel", "gui", "Pelorin_GUIManager", "RestartLevel")

obj("gui", "GUI", components=[{"type": "Pelorin_GUIManager", "fields": {
    "tipsPanel": "tips", "pausePanel": "pausePanel", "loadingScreen": "gameLoading"}}])
obj("tips", "TipsPanel", parent="hud", active=False, components=[{"type": "RectTransform"}])
button("closeTips", "CloseTips", "tips", "gui", "Pelorin_GUIManager", "HideTipsPanel")
button("pause", "Pause", "hud", "gui", "Pelorin_GUIManager", "ShowPausePanel")
obj("pausePanel", "PausePanel", parent="hud", components=[{"type": "RectTransform"}])
button("resume", "Resume", "pausePanel", "gui", "Pelorin_GUIManager", "HidePausePanel")
button("pauseRestart", "PauseRestart", "pausePanel", "gui", "Pelorin_GUIManager", "RestartLevel")
button("pauseHome", "PauseHome", "pausePanel", "gui", "Pelorin_GUIManager", "GotoHomeMenu")
obj("gameLoading", "LoadingScreen", parent="hud", active=False, components=[{"type": "RectTransform"}])
write("Pelorin_GamePlay")
begin_scene()
obj("nobody", "Nobody")
write("Quiet")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "build.json"), "w") as f:
    f.write('{ "scenes": ["Quiet", "Pelorin_MainMenu", "Pelorin_LevelSelection", "Pelorin_GamePlay"] }\n')
