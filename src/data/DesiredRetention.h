#pragma once

#include "MemoryModel.h"

class PreferenceStore;

// The model at the learner's desired retention (Settings::DesiredRetention); a value the model
// cannot schedule with reads as the default.
MemoryModel MemoryModelOf(const PreferenceStore& preferences);
