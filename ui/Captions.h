// Captions that more than one window shows.
#pragma once

inline constexpr const char* husbandCaption = "Zevc (Kocası)";
inline constexpr const char* wivesCaption = "Zevce (Hanımı)";
