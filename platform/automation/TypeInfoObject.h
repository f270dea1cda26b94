// ITypeInfo over a compiled-in type table; what IDispatch::GetTypeInfo hands out.
#pragma once

#include "platform/automation/Interfaces.h"
#include "platform/automation/RefCount.h"
#include "platform/automation/TypeData.h"

namespace qof::automation {

// `counter` (may be null) counts the object while it lives, so that the server holding `type`
// stays loaded.
HRESULT createTypeInfo(const TypeData& type, ObjectCounter* counter, ITypeInfo** info);

} // namespace qof::automation
