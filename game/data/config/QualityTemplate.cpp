/*
 * Fills a quality row from its fields in kColumns order and packs its colour into three bytes.
 */
#include "data/config/QualityTemplate.h"

void QualityTemplate::Read(FieldReader& r) {
    R = r.Int();
    G = r.Int();
    B = r.Int();
    description = r.String();
    level = r.Int();
}

std::array<unsigned char, 3> QualityTemplate::Color() const {
    // Masking wraps instead of clamping: 256 gives 0 and -1 gives 255.
    return {static_cast<unsigned char>(R & 0xFF), static_cast<unsigned char>(G & 0xFF),
            static_cast<unsigned char>(B & 0xFF)};
}
