/*
 * Keeps one process-wide set of service pointers, all null until Install copies another set over
 * it.
 */
#include "Services.h"

namespace {
Services& Slot()
{
    static Services services;
    return services;
}
} // namespace

Services& Services::Current()
{
    return Slot();
}

void Services::Install(const Services& services)
{
    Slot() = services;
}
