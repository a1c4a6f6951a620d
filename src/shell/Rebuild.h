#pragma once

// Whether a screen is built again as it is shown, or shown as it was built last.
enum class Rebuild
{
    No,
    Yes
};
