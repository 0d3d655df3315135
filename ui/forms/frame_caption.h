#pragma once

// Where a frame's caption stands on its top edge, in twips, so that it scales with the dpi like the
// rest: its text starts this far in, with this much of the frame's colour on either side of it.
inline constexpr int kFrameCaptionIndent = 120;
inline constexpr int kFrameCaptionPadding = 30;
