"""Blender helpers for the map units' models: a vehicle as one object per
part (so a wreck falls apart along them), keeping the track's flat style."""
import modelkit as mk
import trackkit
import unitparts


def vehicle(name):
    sheet = unitparts.VEHICLES[name]
    mk.reset_scene()
    mk.PALETTE["paint" + name] = unitparts.PAINT[sheet["colour"]]
    mk.PALETTE["lamp"] = unitparts.LAMP
    mk.PALETTE.setdefault("yellow", unitparts.PAINT["yellow"])
    for part, centre, size, mat in sheet["parts"]:
        mat = "paint" + name if mat == "paint" else mat
        parts = trackkit.Parts()
        trackkit.box(parts, centre, size, mat)
        mk.mesh_object(part, parts[mat], [mat])
    mk.export(mk.output_path())
