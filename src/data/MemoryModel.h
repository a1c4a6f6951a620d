#pragma once

#include <array>
#include <optional>

// How well the learner remembers one question and when to ask it again: the FSRS-6 memory
// model with its 21 default weights. An answer grades Again when wrong and Good when right;
// time counts in whole days, so answers of one day take the same-day term.
class MemoryModel
{
public:
    struct State
    {
        // Days until the recall probability falls to 90 %.
        double stability = 0;
        // 1 (easy) to 10 (hard).
        double difficulty = 0;
    };

    static constexpr double DefaultRetention = 0.9;
    static constexpr int DefaultMaximumInterval = 36500;

    explicit MemoryModel(double desiredRetention = DefaultRetention,
                         int maximumInterval = DefaultMaximumInterval);

    // The probability of recall `elapsedDays` after the latest review.
    static double Retrievability(double stability, double elapsedDays);
    // The state after an answer `elapsedDays` after the previous one; a question never answered
    // has no state.
    State Next(const std::optional<State>& state, bool right, int elapsedDays) const;
    // Days from this answer to the next review.
    int IntervalDays(const std::optional<State>& state, bool right, int elapsedDays) const;

private:
    enum Grade
    {
        Again = 1,
        Hard = 2,
        Good = 3
    };

    State Graded(const std::optional<State>& state, Grade grade, int elapsedDays) const;
    static double InitialDifficulty(Grade grade);
    static double NextDifficulty(double difficulty, Grade grade);
    static double SameDayStability(double stability, Grade grade);
    static double RecallStability(const State& state, double retrievability, Grade grade);
    static double ForgetStability(const State& state, double retrievability);
    int Interval(double stability) const;

    double desiredRetention_;
    int maximumInterval_;
};
