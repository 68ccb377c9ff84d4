// Native messages: "#%#"-joined arguments from the platform side.
#include "FuzzSupport.h"
#include "base/NativeMessage.h"

// The text is a view over raw bytes with no terminating zero, so every parser here has to respect
// its length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = moto_fuzz::Text(data, size);
    (void)NativeMessage::Split(text);
    (void)NativeMessage::Split(text, "|||");
    for (size_t count : {1u, 2u, 3u, 5u}) (void)NativeMessage::SplitExactly(text, count);
    (void)NativeMessage::ParseInt(text);
    return 0;
}
