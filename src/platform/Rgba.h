#pragma once

// A colour with components 0..1, as the skin's colour properties take it. A colour of a palette
// also names its role (a colour of the skin's Theme), so a view given it keeps the role's colour
// when the theme changes; two colours are equal by their components alone.
struct Rgba
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    const char* role = nullptr;

    static constexpr Rgba FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f, nullptr};
    }
    bool operator==(const Rgba& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};
