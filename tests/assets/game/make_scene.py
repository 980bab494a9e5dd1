#!/usr/bin/env python3
"""Writes scenes/Pelorin_GamePlay.json: a small gameplay scene for the level components' tests.

Ten levels laid out on a line, simple objects for every per-level list, static trigger volumes
for the markers and the water, and two colliders to stand in for the truck ("Chassis", tagged
Player) and for anything else ("Cow"). Run: python3 tests/assets/game/make_scene.py
"""
import json
import os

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


levels = range(10)
obj("sound", "Sound", components=[{"type": "SoundManager", "fields": {
    "button": "button", "MainMenu": "MainMenu", "GamePlay": "GamePlay", "LevelComplete": "LevelComplete",
    "LevelFail": "LevelFail", "soundSource": "soundSource", "musicSource": "musicSource"}}])
obj("soundSource", "SoundSource", parent="sound", components=[{"type": "AudioSource"}])
obj("musicSource", "MusicSource", parent="sound", components=[{"type": "AudioSource"}])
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
obj("completePanel", "LevelCompletePanel", parent="hud", active=False, components=[{"type": "RectTransform"}])

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "scenes", "Pelorin_GamePlay.json"), "w") as f:
    json.dump({"objects": objects}, f, indent=1, ensure_ascii=False)
    f.write("\n")
with open(os.path.join(here, "scenes", "Quiet.json"), "w") as f:
    json.dump({"objects": [{"id": "nobody", "name": "Nobody", "components": []}]}, f, indent=1)
    f.write("\n")
with open(os.path.join(here, "build.json"), "w") as f:
    f.write('{ "scenes": ["Quiet", "Pelorin_GamePlay"] }\n')
