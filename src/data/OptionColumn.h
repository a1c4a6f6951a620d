#pragma once

// Which of an exercise's four option columns an option is. The course, the user tables and the
// backup number the columns from 1; a list of the four options counts them from 0. Say which when
// making one, and ask for the one you need:
//
//     const OptionColumn right = OptionColumn::FromNumber(row.ExerciseAnswer);
//     options[right.Index()]
//
// A default-made column is none: no option of any exercise has it.
class OptionColumn
{
public:
    constexpr OptionColumn() = default;
    static constexpr OptionColumn FromNumber(int number) { return OptionColumn(number); }
    static constexpr OptionColumn FromIndex(int index) { return OptionColumn(index + 1); }

    constexpr int Number() const { return number_; }
    constexpr int Index() const { return number_ - 1; }
    constexpr bool operator==(const OptionColumn&) const = default;

private:
    constexpr explicit OptionColumn(int number) : number_(number) {}

    int number_ = 0;
};
