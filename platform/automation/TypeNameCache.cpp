#include "platform/automation/TypeNameCache.h"

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qof::automation {
namespace {

std::atomic<unsigned> unloads{0};

// One thread's tables by virtual table; null for tables of objects without the promise.
struct ThreadTables {
    unsigned unloadsSeen = 0;
    std::unordered_map<const void*, TypeNames*> byTable;
    const void* lastTable = nullptr;
    TypeNames* lastNames = nullptr;
    // Every table made, kept after a reset, since clients may still hold them.
    std::vector<std::unique_ptr<TypeNames>> owned;

    TypeNames* lookUp(IDispatch* object) {
        const void* table = *reinterpret_cast<void* const*>(object);
        const unsigned seen = unloads.load(std::memory_order_acquire);
        if (seen != unloadsSeen) {
            byTable.clear();
            lastTable = nullptr;
            unloadsSeen = seen;
        }
        if (table == lastTable) {
            return lastNames;
        }
        auto [at, isNew] = byTable.try_emplace(table, nullptr);
        if (isNew) {
            void* promise = nullptr;
            if (object->QueryInterface(IID_IFixedMemberNames, &promise) == S_OK) {
                static_cast<IUnknown*>(promise)->Release();
                at->second = owned.emplace_back(std::make_unique<TypeNames>()).get();
            }
        }
        lastTable = table;
        lastNames = at->second;
        return lastNames;
    }
};

} // namespace

TypeNames* typeNamesOf(IDispatch* object) {
    thread_local ThreadTables tables;
    return tables.lookUp(object);
}

void forgetTypeNames() {
    unloads.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace qof::automation
