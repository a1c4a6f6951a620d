#include "DesiredRetention.h"

#include "platform/PreferenceStore.h"

MemoryModel MemoryModelOf(const PreferenceStore& preferences)
{
    const int fallback = int(MemoryModel::DefaultRetention * 100);
    const int percent = preferences.GetInt(QLatin1String(kDesiredRetentionKey), fallback);
    return MemoryModel((percent > 0 && percent < 100 ? percent : fallback) / 100.0);
}
