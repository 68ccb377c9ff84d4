"""Sky Glider (row 3011): a sleek purple and white glider with swept
wings, a twin tail and a pusher propeller behind the cockpit."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import vehiclekit as vk  # noqa: E402

R = 0.20
m = vk.Model()
b = m.node("Body")
b.taper((0, 0.70, 0.20), (0.44, 0.40, 1.30), (0.36, 1.00), "white", 0.06)        # fuselage
b.taper((0, 0.66, 0.98), (0.34, 0.30, 0.34), (0.18, 0.10), "purple", 0.06)       # nose
b.ball((0, 0.98, 0.34), 0.20, "glass", (0.9, 0.7, 1.8))                         # canopy
b.taper((0, 0.74, -0.74), (0.24, 0.22, 0.80), (0.14, 0.70), "white")             # tail boom
b.box((0, 0.80, -1.10), (1.10, 0.04, 0.26), "purple")                          # tail plane
for x in (-0.52, 0.52):
    b.taper((x, 1.04, -1.10), (0.05, 0.46, 0.30), (0.04, 0.16), "purple", -0.08)  # twin fins
b.box((0, 0.62, 0.20), (0.46, 0.06, 1.10), "purple")                           # belly stripe
b.cylinder((0, 0.92, -0.40), 0.09, 0.30, "steel", axis="z", segments=8)          # engine pod
for x in (-0.18, 0.18):
    b.box((x, 0.40, 0.62), (0.04, 0.30, 0.04), "steel")                         # gear legs
b.box((0, 0.48, -0.90), (0.04, 0.20, 0.04), "steel")
wl = m.node("wingL", (-0.22, 0.76, 0.10))
wr = m.node("wingR", (0.22, 0.76, 0.10))
for w, s in ((wl, -1), (wr, 1)):
    w.taper((s * 0.41, 0, -0.06), (0.82, 0.05, 0.40), (0.82, 0.26), "white", -0.10)
    w.box((s * 0.66, 0.01, -0.12), (0.36, 0.06, 0.10), "purple")                 # wing stripes
    w.taper((s * 0.83, 0.08, -0.12), (0.04, 0.18, 0.24), (0.03, 0.12), "purple")  # winglets
p = m.node("propeller", (0, 0.92, -0.58))
p.ball((0, 0, -0.04), 0.07, "purple", (1.0, 1.0, 1.4))
p.box((0, 0, 0), (0.10, 0.80, 0.03), "steel")
p.box((0, 0, 0), (0.80, 0.10, 0.03), "steel")
fw = m.node("frontwheel", (0, R, 0.62))
for x in (-0.18, 0.18):
    fw.cylinder((x, 0, 0), R, 0.08, "tire", segments=10)
    fw.cylinder((x, 0, 0), R * 0.5, 0.09, "purple", segments=8)
    fw.box((x, 0, 0), (0.1, R * 1.4, 0.04), "purple")
rw = m.node("rearwheel", (0, R, -0.90))
rw.wheel(R * 0.7, 0.06, "purple")

vk.build({
    "name": "skyglider", "model": "Skyglider", "mass": 130,
    "front": (0.62, R), "rear": (-0.90, R),
    "body": ((0, 0.95, -0.05), (1.0, 1.1, 2.3)),
    "exhausts": [(0, 0.92, -0.66)],
    "seat": (0, 0.86, 0.20),
    "chassis_animator": "Animators/plane_body",
}, m)
