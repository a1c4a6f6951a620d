#pragma once

#include "MemoryModel.h"

class PreferenceStore;

// The learner's setting of the recall probability at which a question comes back for review,
// kept in percent; a value the model cannot schedule with reads as the default.
inline constexpr char kDesiredRetentionKey[] = "settingDesiredRetention";

MemoryModel MemoryModelOf(const PreferenceStore& preferences);
