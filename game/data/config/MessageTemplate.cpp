/*
 * Copies the message's one column, a string table key, as text.
 */
#include "data/config/MessageTemplate.h"

void MessageTemplate::Read(FieldReader& r) {
    text = r.String();
}
