#include "MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::array<double, 21> w{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double minimumStability = 0.001;
constexpr double maximumStability = 36500;

double Decay()
{
    return -w[20];
}
// Chosen so that the recall probability is 90 % when the elapsed time equals the stability.
double Factor()
{
    return std::pow(0.9, 1 / Decay()) - 1;
}
double ClampStability(double stability)
{
    return std::clamp(stability, minimumStability, maximumStability);
}
double ClampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}
} // namespace

MemoryModel::MemoryModel(double desiredRetention, int maximumInterval)
    : desiredRetention_(desiredRetention), maximumInterval_(maximumInterval)
{
}

double MemoryModel::Retrievability(double stability, double elapsedDays)
{
    return std::pow(1 + Factor() * elapsedDays / stability, Decay());
}

MemoryModel::State MemoryModel::Next(const std::optional<State>& state, bool right,
                                     int elapsedDays) const
{
    return Graded(state, right ? Good : Again, elapsedDays);
}

int MemoryModel::IntervalDays(const std::optional<State>& state, bool right, int elapsedDays) const
{
    if (!right || !state)
        return Interval(Graded(state, right ? Good : Again, elapsedDays).stability);
    // A right answer to a question seen before always waits longer than a hesitant one would.
    const int good = Interval(Graded(state, Good, elapsedDays).stability);
    const int hard = std::min(Interval(Graded(state, Hard, elapsedDays).stability), good);
    return std::min(std::max(good, hard + 1), maximumInterval_);
}

MemoryModel::State MemoryModel::Graded(const std::optional<State>& state, Grade grade,
                                       int elapsedDays) const
{
    if (!state)
        return {ClampStability(w[grade - 1]), InitialDifficulty(grade)};
    const double difficulty = NextDifficulty(state->difficulty, grade);
    if (elapsedDays == 0)
        return {SameDayStability(state->stability, grade), difficulty};
    // Taken to 8 decimals, as other implementations of the model do, so that schedules agree.
    const double retrievability =
        std::round(Retrievability(state->stability, elapsedDays) * 1e8) / 1e8;
    const double stability = grade == Again ? ForgetStability(*state, retrievability)
                                            : RecallStability(*state, retrievability, grade);
    return {ClampStability(stability), difficulty};
}

double MemoryModel::InitialDifficulty(Grade grade)
{
    return ClampDifficulty(w[4] - std::exp(w[5] * (grade - 1)) + 1);
}

// Linear damping slows the change near the top; mean reversion pulls toward the difficulty of a
// first Easy answer (left unclamped, as the weights were fitted that way).
double MemoryModel::NextDifficulty(double difficulty, Grade grade)
{
    const double change = -w[6] * (grade - 3);
    const double damped = difficulty + change * (10 - difficulty) / 9;
    const double easyStart = w[4] - std::exp(w[5] * 3) + 1;
    return ClampDifficulty(w[7] * easyStart + (1 - w[7]) * damped);
}

double MemoryModel::SameDayStability(double stability, Grade grade)
{
    double increase = std::exp(w[17] * (grade - 3 + w[18])) * std::pow(stability, -w[19]);
    if (grade >= Good)
        increase = std::max(increase, 1.0);
    return ClampStability(stability * increase);
}

double MemoryModel::RecallStability(const State& state, double retrievability, Grade grade)
{
    const double hardPenalty = grade == Hard ? w[15] : 1;
    return state.stability *
           (1 + std::exp(w[8]) * (11 - state.difficulty) * std::pow(state.stability, -w[9]) *
                    (std::exp(w[10] * (1 - retrievability)) - 1) * hardPenalty);
}

// A lapse never leaves the memory stronger than a same-day Again would.
double MemoryModel::ForgetStability(const State& state, double retrievability)
{
    const double forgotten = w[11] * std::pow(state.difficulty, -w[12]) *
                             (std::pow(state.stability + 1, w[13]) - 1) *
                             std::exp(w[14] * (1 - retrievability));
    return std::min(forgotten, state.stability / std::exp(w[17] * w[18]));
}

int MemoryModel::Interval(double stability) const
{
    const double days = stability / Factor() * (std::pow(desiredRetention_, 1 / Decay()) - 1);
    return std::clamp(int(std::lround(days)), 1, maximumInterval_);
}
