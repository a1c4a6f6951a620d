#pragma once

#include "MemoryModel.h"
#include "Table_Answer_UserDB.h"
#include "Table_Memory_UserDB.h"

#include <optional>

// The exercise's memory state after the answer, from its state before (none for a first
// answer); time counts in local days, and a clock set back counts as the same day.
Table_Memory_UserDB MemoryAfterAnswer(const std::optional<Table_Memory_UserDB>& before,
                                      const Table_Answer_UserDB& answer, const MemoryModel& memory);
