#pragma once

namespace t406 {

/// On X11, has the server send a held key's repeats as key presses alone, without the
/// release that otherwise comes before each one. A repeat can then never pass for the
/// key's release, however late the toolkit's event reader hands over the press that
/// follows it. On any other platform it does nothing. True when the server now does so.
bool UseDetectableAutoRepeat();

}  // namespace t406
