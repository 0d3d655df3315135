#include "forms/text_fit.h"

int FittedPixelSize(int pixelSize, const std::function<bool(int pixelSize)>& fits) {
    int size = pixelSize;
    while (size > kSmallestFittedPixelSize && !fits(size)) {
        --size;
    }
    return size;
}
