"""Checks virtual-tabletop actor files against their schema and, where the
JSON sheet of the same character is given, against it: the name, the
scores, the alignment's code or name, the coins to the copper of the gold
and the goods' worth to the sheet's.

Usage: tabletop_check.py SCHEMA_DIR ACTOR.json [SHEET.json]
       (the schema is chosen by the actor file's name: *.ars.json, *.ose.json)
"""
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


def main(schema_dir, actor_path, sheet_path=None, silver_per_gold="10"):
    system = "ars" if actor_path.endswith(".ars.json") else "ose"
    with open("%s/chargen-foundry-%s.schema.json" % (schema_dir, system)) as f:
        schema = json.load(f)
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
    sys.exit(main(*sys.argv[1:]))
