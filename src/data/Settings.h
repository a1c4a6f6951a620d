#pragma once

#include "platform/Setting.h"

// Every setting and counter the app keeps in the preference store: its stored name, its type
// and default, and whether a progress file carries it. The learner's choices move with the
// learner; the counters and the days of the greeting and the prompts stay with the device they
// count on. A new setting is a line here, and the backup carries it when its line says so.
namespace Settings {
using enum Setting::Backup;

inline constexpr IntSetting Sound{"settingSoundOnOff", 1, Carried};
inline constexpr IntSetting QuickResult{"settingQuickResultOnOff", 1, Carried};
// 0 the system's theme, 1 light, 2 dark.
inline constexpr IntSetting Theme{"settingTheme", 0, Carried};
// In percent of the normal size.
inline constexpr IntSetting TextSize{"settingTextSize", 100, Carried};
// The level ids of the random test, comma-separated; none is the whole course.
inline constexpr TextSetting RandomTestLevels{"randomTestLevelIDs", "", Carried};
// The language texts are translated into: its code, its name and its place in the list (12 is
// English).
inline constexpr TextSetting TranslateTarget{"languageTranslateChooseKey", "en", Carried};
inline constexpr TextSetting TranslateTargetName{"languageTranslateChooseName", "", Carried};
inline constexpr IntSetting TranslateTargetIndex{"languageTranslateChooseIndex", 12, Carried};
// The code of the interface language the learner chose; none follows the device.
inline constexpr TextSetting InterfaceLanguage{"interfaceLanguage", "", Carried};
// The recall probability, in percent, at which a question comes back for review.
inline constexpr IntSetting DesiredRetention{"settingDesiredRetention", 90, Carried};
// The translation target stored as the default, which no pick of the learner has replaced.
inline constexpr TextSetting TranslateDefaultTarget{"languageTranslateDefaultKey", "",
                                                    StaysOnDevice};
inline constexpr IntSetting OpenCount{"countOpenApp", 0, StaysOnDevice};
// The rating prompt shows once the starts counted reach the threshold.
inline constexpr IntSetting RateStartCount{"countForRate", 0, StaysOnDevice};
inline constexpr IntSetting RateThreshold{"checkRate", 2, StaysOnDevice};
inline constexpr TextSetting WelcomeShownOn{"checkOpenAppNewDay", "", StaysOnDevice};
inline constexpr TextSetting UpdateNoticeShownOn{"tempDateCheckVersion", "", StaysOnDevice};

// The whole table, for what goes through every setting (the backup).
inline constexpr const Setting* kAll[] = {&Sound,
                                          &QuickResult,
                                          &Theme,
                                          &TextSize,
                                          &RandomTestLevels,
                                          &TranslateTarget,
                                          &TranslateTargetName,
                                          &TranslateTargetIndex,
                                          &InterfaceLanguage,
                                          &DesiredRetention,
                                          &TranslateDefaultTarget,
                                          &OpenCount,
                                          &RateStartCount,
                                          &RateThreshold,
                                          &WelcomeShownOn,
                                          &UpdateNoticeShownOn};
} // namespace Settings
