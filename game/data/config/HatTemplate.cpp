/*
 * Takes the hat's one column, the field after the key.
 */
#include "data/config/HatTemplate.h"

void HatTemplate::Read(FieldReader& r) {
    prefabPath = r.String();
}
