/*
 * Fills a sound row; the reads must keep the order of kColumns.
 */
#include "data/config/SoundTemplate.h"

void SoundTemplate::Read(FieldReader& r) {
    ClipPath = r.String();
    Delay = r.Float();
    volume = r.Float();
    IsLoop = r.Bool();
}
