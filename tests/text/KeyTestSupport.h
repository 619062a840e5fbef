#pragma once

#include "KeyString.h"

namespace t406::test {

/// The window's start state: reel n type and maze n - 1, side 1, shifts and positions А.
inline TKeySettings StartKey() { return TKeySettings{}; }

inline constexpr const char* kStartKeyString =
    "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА = ULRA8";

}  // namespace t406::test
