/*
 * Keeps a pixel buffer and the canvas over it in step: whatever resizes or replaces the pixels
 * must then reset the clip, which otherwise keeps the bounds of the old buffer.
 */
#include "bitmap.h"

#include "../resources/resources.h"
#include "services.h"

TBitmap::TBitmap() : canvas_(pixels_) {}

void TBitmap::SetWidth(int width) {
    pixels_.Resize(width, pixels_.Height());
    canvas_.SetClipRect(pixels_.Bounds());
}

void TBitmap::SetHeight(int height) {
    pixels_.Resize(pixels_.Width(), height);
    canvas_.SetClipRect(pixels_.Bounds());
}

void TBitmap::LoadFromResourceName(THInstance, std::string_view name) {
    pixels_ = DecodeBitmap(name, FindResource(name, TResourceKind::Bitmap));
    canvas_.SetClipRect(pixels_.Bounds());
}

TIconImage LoadIconImage(std::string_view name, int size) {
    return DecodeIcon(name, FindResource(name, TResourceKind::Icon), size);
}
