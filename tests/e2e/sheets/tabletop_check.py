"""Checks virtual-tabletop actor files against their schema and, where the
JSON sheet of the same character is given, against it: the name, the
scores, the alignment's code or name, the coins to the copper of the gold
and the goods' worth to the sheet's.

Usage: tabletop_check.py SCHEMA_DIR ACTOR.json [SHEET.json [SILVER_PER_GOLD]]
       (the schema is chosen by the actor file's name: *.ars.json, *.ose.json)
       tabletop_check.py --strict SCHEMA_DIR ACTOR.json...
       (each file, valid, is spoilt in the ways the import refuses; the
       schema must refuse every one)
"""
import copy
import decimal
import json
import sys

import jsonschema

ABILITIES = ["strength", "intelligence", "wisdom", "dexterity", "constitution", "charisma"]
KEYS = ["str", "int", "wis", "dex", "con", "cha"]


def initials(name):
    return "".join(word[0] for word in name.lower().split())


def whole_copper(gold, per_gold):
    """The gold as the sheet writes it, times the copper to the gold,
    rounded down: decimal arithmetic, not the binary float."""
    return int((decimal.Decimal(repr(gold)) * per_gold).to_integral_value(decimal.ROUND_FLOOR))


def check_against_sheet(system, actor, sheet, faults, silver_per_gold):
    def same(where, got, expected):
        if got != expected:
            faults.append("%s: %r, the sheet has %r" % (where, got, expected))

    same("name", actor["name"], sheet["name"].strip() or "MR. E")
    flags = actor["flags"]["chargen"]
    for key in ["race", "class", "alignment", "sex"]:
        same("flags." + key, flags[key], sheet[key]["index"])
    scores = actor["system"]["abilities" if system == "ars" else "scores"]
    for key, ability in zip(KEYS, ABILITIES):
        same(key, scores[key]["value"], round(sheet["abilities"][ability]["score"]))
    alignment = sheet["alignment"]["name"]
    goods_worth = sum(decimal.Decimal(repr(g["quantity"])) * decimal.Decimal(repr(g["price_each"]))
                      for g in sheet["goods"])
    worth = decimal.Decimal(0)
    if system == "ars":
        strength = sheet["abilities"]["strength"]
        same("str.percent", scores["str"]["percent"], strength.get("exceptional_strength", 0)
             if strength["score"] == 18 and 1 <= strength.get("exceptional_strength", 0) <= 100 else 0)
        same("alignment", actor["system"]["details"]["alignment"], initials(alignment) or "n")
        same("sex", actor["system"]["details"]["sex"], sheet["sex"]["name"].title())
        currency = actor["system"]["currency"]
        copper = currency["gp"] * silver_per_gold * 10 + currency["sp"] * 10 + currency["cp"]
        same("coins in copper", copper, whole_copper(sheet["gold"], silver_per_gold * 10))
        same("sp below a gp", currency["sp"] < silver_per_gold, True)
        same("cp below a sp", currency["cp"] < 10, True)
        races = [i for i in actor["items"] if i["type"] == "race"]
        same("race item", [i["name"].upper() for i in races], [sheet["race"]["name"]])
        for item in actor["items"]:
            if item["flags"]["chargen"]["department"] != 0:
                worth += (decimal.Decimal(repr(item["system"]["quantity"])) *
                          decimal.Decimal(repr(item["system"]["cost"]["value"])))
    else:
        details = actor["system"]["details"]
        same("alignment", details["alignment"].upper(), alignment)
        same("class", details["class"].upper(), sheet["class"]["name"])
        coins = {i["name"]: i["system"]["quantity"]["value"] for i in actor["items"]
                 if i["system"]["treasure"]}
        copper = coins["GP"] * 100 + coins["SP"] * 10 + coins["CP"]
        same("coins in copper", copper, whole_copper(sheet["gold"], 100))
        for item in actor["items"]:
            if item["flags"]["chargen"]["department"] != 0:
                worth += (decimal.Decimal(repr(item["system"]["quantity"]["value"])) *
                          decimal.Decimal(repr(item["system"]["cost"])))
    same("goods' worth", worth, goods_worth)
    places = sorted((i["flags"]["chargen"]["department"], i["flags"]["chargen"]["item"])
                    for i in actor["items"] if i["flags"]["chargen"]["department"] != 0)
    same("goods", places, [(g["department"], g["item"]) for g in sheet["goods"]])


def schema_for(schema_dir, actor_path):
    system = "ars" if actor_path.endswith(".ars.json") else "ose"
    with open("%s/chargen-foundry-%s.schema.json" % (schema_dir, system)) as f:
        return system, json.load(f)


# What the import refuses, or what would break the system's sums.
SPOILERS = {
    "both": [
        ("an extra key", lambda a: a.update(data={})),
        ("a blank name", lambda a: a.update(name="  ")),
        ("an empty name", lambda a: a.update(name="")),
        ("a control character", lambda a: a.update(name="Jem\x1b[2J")),
        ("a right-to-left override", lambda a: a.update(name="\u202eJem")),
        ("an _id of the actor", lambda a: a.update(_id="0123456789abcdef")),
        ("an empty picture", lambda a: a.update(img="")),
        ("no token", lambda a: a.pop("prototypeToken")),
        ("an item type of neither system", lambda a: a["items"][-1].update(type="loot")),
        ("a short item id", lambda a: a["items"][-1].update(_id="abc")),
        ("an item id with a blank", lambda a: a["items"][-1].update(_id="0123456789 bcdef")),
        ("an extra key in an item", lambda a: a["items"][-1]["system"].update(data=1)),
        ("no flags", lambda a: a.pop("flags")),
    ],
    "ars": [
        ("a score as text", lambda a: a["system"]["abilities"]["str"].update(value="12")),
        ("a score with a fraction", lambda a: a["system"]["abilities"]["dex"].update(value=12.5)),
        ("a percentile above 100", lambda a: a["system"]["abilities"]["str"].update(percent=101)),
        ("an alignment by name", lambda a: a["system"]["details"].update(alignment="Chaotic Evil")),
        ("a fraction of a coin", lambda a: a["system"]["currency"].update(gp=1.5)),
        ("a location outside the list",
         lambda a: [i["system"]["location"].update(state="worn") for i in a["items"] if i["type"] != "race"]),
        ("an armour type outside the list",
         lambda a: [i["system"]["protection"].update(type="helmet") for i in a["items"] if i["type"] == "armor"]),
        ("a null goods type",
         lambda a: [i["system"]["attributes"].update(type=None) for i in a["items"] if i["type"] != "race"]),
        ("an embedded class", lambda a: a["items"].append(dict(a["items"][0], type="class"))),
    ],
    "ose": [
        ("a missing group", lambda a: a["system"].pop("movement")),
        ("hit points as text", lambda a: a["system"]["hp"].update(value="0")),
        ("an armour type outside the list",
         lambda a: [i["system"].update(type="medium") for i in a["items"] if i["type"] == "armor"]),
        ("a negative weight", lambda a: a["items"][-1]["system"].update(weight=-1)),
        ("a quantity without its max", lambda a: a["items"][-1]["system"]["quantity"].pop("max")),
        ("equipped as a number", lambda a: a["items"][-1]["system"].update(equipped=1)),
    ],
}


def strict(schema_dir, *actor_paths):
    faults = []
    for actor_path in actor_paths:
        system, schema = schema_for(schema_dir, actor_path)
        validator = jsonschema.Draft202012Validator(schema)
        with open(actor_path, encoding="utf-8") as f:
            actor = json.load(f)
        if not validator.is_valid(actor):
            faults.append("%s: not valid to begin with" % actor_path)
            continue
        for what, spoil in SPOILERS["both"] + SPOILERS[system]:
            spoilt = copy.deepcopy(actor)
            spoil(spoilt)
            if spoilt == actor:
                faults.append("%s: %s changes nothing in this file" % (actor_path, what))
            elif validator.is_valid(spoilt):
                faults.append("%s: %s is not refused" % (actor_path, what))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main(schema_dir, actor_path, sheet_path=None, silver_per_gold="10"):
    system, schema = schema_for(schema_dir, actor_path)
    jsonschema.Draft202012Validator.check_schema(schema)
    with open(actor_path, encoding="utf-8") as f:
        actor = json.load(f)
    faults = ["schema: %s at %s" % (e.message, list(e.absolute_path))
              for e in jsonschema.Draft202012Validator(schema).iter_errors(actor)]
    ids = [i["_id"] for i in actor["items"]]
    if len(set(ids)) != len(ids):
        faults.append("two items share an id")
    if sheet_path and not faults:
        with open(sheet_path, encoding="utf-8") as f:
            sheet = json.load(f)["characters"][0]
        check_against_sheet(system, actor, sheet, faults, int(silver_per_gold))
    for fault in faults:
        print("%s: %s" % (actor_path, fault))
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "--strict":
        sys.exit(strict(*sys.argv[2:]))
    sys.exit(main(*sys.argv[1:]))
