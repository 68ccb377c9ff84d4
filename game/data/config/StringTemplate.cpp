/*
 * Fills a text row from its one field, the text column.
 */
#include "data/config/StringTemplate.h"

void StringTemplate::Read(FieldReader& r) {
    text = r.String();
}
