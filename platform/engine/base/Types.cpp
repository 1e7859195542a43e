/*
 * Defines the out-of-class constants of the basic geometry, colour and blend types.
 */
#include "engine/base/Types.h"

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color3B Color3B::MAGENTA{255, 0, 255};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};

// GL blend factor numbers, kept as plain numbers since nothing is drawn.
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
// 0x0302 is GL_SRC_ALPHA and 0x0303 GL_ONE_MINUS_SRC_ALPHA. The source is scaled by its alpha
// here; the premultiplied form uses 1 because its colours already carry that factor.
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
// Source times 1 plus destination times 0: the source replaces what was there.
const BlendFunc BlendFunc::DISABLE{1, 0};

}  // namespace engine
