/*
 * Fills a suit row from its one field, the texture path.
 */
#include "data/config/SuitTemplate.h"

void SuitTemplate::Read(FieldReader& r) {
    texPath = r.String();
}
