"""Checks a JSON document against the schema and each of its characters
against the character file it was written from, read here on its own:
what the sheet shows is there and nothing else, every number the file's
single-precision value, written with the digits of its shortest form.

Usage: json_check.py SCHEMA SHEET.json CHARACTER.HRO...
"""
import csv
import json
import struct
import sys

import jsonschema

DEPARTMENT_ITEMS = [14, 52, 11, 3, 21, 29, 10, 6, 9, 10]


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def shortest(value):
    """The shortest decimal that reads back as the same float."""
    value = single(value)
    for digits in range(1, 10):
        text = "%.*g" % (digits, value)
        if single(float(text)) == value:
            return float(text)
    raise AssertionError(value)


def read_record(path):
    with open(path, "rb") as f:
        text = f.read().split(b"\x1a")[0].decode("utf-8", "replace")
    lines = text.split("\r\n")
    rows = [next(csv.reader([line])) for line in lines[:10]]
    numbers = lambda row: [float(x) for x in row]
    scores = numbers(rows[1])
    record = {
        "name": rows[0][0],
        "strength": scores[0], "exceptional": scores[1], "intelligence": scores[2],
        "wisdom": scores[3], "dexterity": scores[4], "constitution": scores[5],
        "base_constitution": scores[6], "charisma": scores[7], "base_charisma": scores[8],
        "indexes": numbers(rows[2]), "strength_adj": numbers(rows[3]),
        "intelligence_adj": numbers(rows[4]), "wisdom_adj": rows[5],
        "dexterity_adj": numbers(rows[6]), "constitution_adj": numbers(rows[7]),
        "charisma_adj": numbers(rows[8]), "thief": numbers(rows[9]),
    }
    record["gold"] = float(lines[10]) if len(lines) > 11 else 0.0
    owned = {}
    line = 11
    for department, count in enumerate(DEPARTMENT_ITEMS, 1):
        for item in range(1, count + 1):
            quantity = float(lines[line]) if len(lines) > 11 else 0.0
            if quantity != 0:
                owned[(department, item)] = quantity
            line += 1
    record["owned"] = owned
    return record


def check_character(sheet, r, faults):
    """One character of the document against its file: what the sheet shows
    is there with the file's value, and nothing else is."""
    def same(where, got, expected):
        if isinstance(got, bool) or not isinstance(got, (int, float)):
            faults.append("%s: %r is not a number" % (where, got))
        elif got != shortest(expected):
            faults.append("%s: %r, the file holds %r" % (where, got, shortest(expected)))

    def present(where, container, key, shown):
        if (key in container) != shown:
            faults.append("%s: %s, yet the sheet %s it" % (
                where, "present" if key in container else "missing",
                "shows" if shown else "does not show"))
        return shown and key in container

    klass = r["indexes"][1]
    magic, priest = klass in (6, 7), klass in (1, 2)
    thief, monk = klass in (8, 9, 10), klass == 10
    a, adj = sheet["abilities"], sheet["adjustments"]
    if sheet["name"] != r["name"]:
        faults.append("name: %r, the file holds %r" % (sheet["name"], r["name"]))
    pairs = [
        ("abilities.strength", a["strength"]["score"], r["strength"]),
        ("abilities.intelligence", a["intelligence"]["score"], r["intelligence"]),
        ("abilities.wisdom", a["wisdom"]["score"], r["wisdom"]),
        ("abilities.dexterity", a["dexterity"]["score"], r["dexterity"]),
        ("abilities.constitution", a["constitution"]["score"], r["constitution"]),
        ("abilities.charisma", a["charisma"]["score"], r["charisma"]),
        ("wisdom.magical_attack_adjustment", adj["wisdom"]["magical_attack_adjustment"],
         float(r["wisdom_adj"][0])),
        ("gold", sheet["gold"], r["gold"]),
    ]
    if present("exceptional_strength", a["strength"], "exceptional_strength",
               r["strength"] == 18):
        pairs.append(("exceptional_strength", a["strength"]["exceptional_strength"],
                      r["exceptional"]))
    for score, base in (("constitution", "base_constitution"), ("charisma", "base_charisma")):
        if present(score + " before", a[score], "before_racial_adjustment", r[score] != r[base]):
            pairs.append((score + " before", a[score]["before_racial_adjustment"], r[base]))
    for key, value in zip(["race", "class", "sex", "alignment"], r["indexes"]):
        pairs.append((key, sheet[key]["index"], value))
    groups = [
        ("strength", True, ["hit_probability", "damage_adjustment", "weight_allowance",
                            "open_doors", "bend_bars_lift_gates"], r["strength_adj"]),
        ("intelligence", magic, ["chance_to_know_spell", "minimum_spells_per_level",
                                 "maximum_spells_per_level"], r["intelligence_adj"]),
        ("dexterity", False, [], []),
        ("constitution", True, ["hit_point_adjustment", "system_shock_survival",
                                "resurrection_survival"], r["constitution_adj"]),
        ("charisma", True, ["maximum_henchmen", "loyalty_base", "reaction_adjustment"],
         r["charisma_adj"]),
    ]
    for group, shown, keys, values in groups:
        if present("adjustments." + group, adj, group, shown):
            for key, value in zip(keys, values):
                pairs.append(("%s.%s" % (group, key), adj[group][key], value))
    if present("spell_bonus", adj["wisdom"], "spell_bonus", priest):
        if adj["wisdom"]["spell_bonus"] != r["wisdom_adj"][1]:
            faults.append("spell_bonus: %r" % adj["wisdom"]["spell_bonus"])
    if present("chance_of_spell_failure", adj["wisdom"], "chance_of_spell_failure", priest):
        pairs.append(("wisdom.chance_of_spell_failure", adj["wisdom"]["chance_of_spell_failure"],
                      float(r["wisdom_adj"][2])))
    if present("thief_skills", sheet, "thief_skills", thief):
        t = sheet["thief_skills"]
        thief_keys = ["pick_pockets", "open_locks", "find_remove_traps", "move_silently",
                      "hide_in_shadows", "hear_noise", "climb_walls", "read_languages"]
        for key, value in zip(thief_keys, r["thief"]):
            shown = not (monk and key in ("pick_pockets", "read_languages"))
            if present("thief_skills." + key, t, key, shown):
                pairs.append(("thief_skills." + key, t[key], value))
    for where, got, expected in pairs:
        same(where, got, expected)

    goods = {(g["department"], g["item"]): g for g in sheet["goods"]}
    if sorted(goods) != sorted(r["owned"]) or len(goods) != len(sheet["goods"]):
        faults.append("goods: %s, the file owns %s" % (sorted(goods), sorted(r["owned"])))
    for key, quantity in r["owned"].items():
        if key in goods:
            same("goods %s quantity" % (key,), goods[key]["quantity"], quantity)
    if [(g["department"], g["item"]) for g in sheet["goods"]] != sorted(goods):
        faults.append("goods are not in the catalog's order")


def main(schema_path, sheet_path, *record_paths):
    with open(schema_path) as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    with open(sheet_path, encoding="utf-8") as f:
        document = json.load(f)
    errors = sorted(jsonschema.Draft202012Validator(schema).iter_errors(document), key=str)
    for error in errors:
        print("schema: %s at %s" % (error.message, list(error.absolute_path)))
    if errors:
        return 1

    faults = []
    characters = document["characters"]
    if len(characters) != len(record_paths):
        faults.append("%d characters for %d files" % (len(characters), len(record_paths)))
    for n, (sheet, path) in enumerate(zip(characters, record_paths)):
        before = len(faults)
        check_character(sheet, read_record(path), faults)
        faults[before:] = ["character %d (%s): %s" % (n + 1, path, f) for f in faults[before:]]

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
