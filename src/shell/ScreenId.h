#pragma once

// The ids screens are opened by, for callers in any folder; each is the object name of the
// screen's view in the skin.
namespace ScreenId {
inline constexpr char Main[] = "mainScreen";
inline constexpr char Topic[] = "topicScreen";
inline constexpr char Exam[] = "examScreen";
inline constexpr char Mixed[] = "mixedScreen";
inline constexpr char Test[] = "testScreen";
inline constexpr char Favorites[] = "favoritesScreen";
inline constexpr char ViewFavorites[] = "viewFavoritesScreen";
inline constexpr char Mistakes[] = "mistakesScreen";
inline constexpr char Progress[] = "progressScreen";
} // namespace ScreenId
