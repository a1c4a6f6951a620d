#pragma once

// The one pass mark of exams, mixed tests, the result screen and the goal of the progress chart:
// 70 % of the questions right, counted in whole answers so that exactly 70 % passes.
inline constexpr int kPassMarkPercent = 70;

inline bool Passed(int count, int score)
{
    return score * 100 >= count * kPassMarkPercent;
}
