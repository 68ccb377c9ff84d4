#pragma once

// Registers the component types of the application shell, its dialogs and
// its services by name (prefabs and copies need them). Idempotent.
void RegisterAppComponents();
