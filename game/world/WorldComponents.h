#pragma once

// Registers the race world's components by name for prefabs and copies, and
// lets every scene install the default shadow map (idempotent).
void RegisterWorldComponents();
