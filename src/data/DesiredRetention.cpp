/*
 * Turns the stored percentage into the fraction MemoryModel takes: 85 becomes 0.85, while 0 and
 * 100 give DefaultRetention.
 */
#include "DesiredRetention.h"

#include "Settings.h"
#include "platform/PreferenceStore.h"

MemoryModel MemoryModelOf(const PreferenceStore& preferences)
{
    const int percent = preferences.Get(Settings::DesiredRetention);
    return MemoryModel(percent > 0 && percent < 100 ? percent / 100.0
                                                    : MemoryModel::DefaultRetention);
}
