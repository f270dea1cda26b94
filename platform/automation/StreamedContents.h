// A client's side of IStreamedContents: an object's contents taken piece by piece.
#pragma once

#include "platform/automation/Interfaces.h"

#include <functional>
#include <string_view>

namespace qof::automation {

enum class StreamedContents {
    NotOffered, // the object has no IStreamedContents
    Written,    // every piece went to the writer
    Refused,    // the writer refused a piece, and the object stopped there
};

// Asks `object` to write its contents through `write`, which returns false to refuse a piece.
// Throws AutomationError (with the object's error information) when the object fails otherwise.
StreamedContents writeStreamedContents(IUnknown* object,
                                       const std::function<bool(std::string_view)>& write);

} // namespace qof::automation
