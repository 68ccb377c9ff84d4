/*
 * Fills the theme lists of the channel groups in kColumns order and picks one of them by channel
 * name.
 */
#include "data/config/ThemeListTemplate.h"

#include "data/config/ThemeTemplate.h"

void ThemeListTemplate::Read(FieldReader& r) {
    r.List(iOS_inland, iOS_inlandList);
    r.List(iOS_oversea, iOS_overseaList);
    r.List(Android_inland, Android_inlandList);
    r.List(Android_oversea, Android_overseaList);
    r.List(Saffrell_H5, Saffrell_H5List);
}

// Names are matched exactly, case included. The result refers to a member of this row, so it is
// valid only while the row lives.
const std::vector<std::shared_ptr<const ThemeTemplate>>& ThemeListTemplate::ForChannel(
    std::string_view channel) const {
    if (channel == "android_googleplay") return Android_overseaList;
    if (channel == "ios_appstore") return iOS_overseaList;
    if (channel == "ios_jrtt" || channel == "ios_inland") return iOS_inlandList;
    if (channel == "saffrell_h5") return Saffrell_H5List;
    return Android_inlandList;
}
