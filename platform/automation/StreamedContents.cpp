#include "platform/automation/StreamedContents.h"

#include "platform/automation/LateBound.h"

namespace qof::automation {
namespace {

// The writer as a stream. It lives on the caller's stack for the one WriteTo call, so its
// references are counted but never delete it.
class WriterStream final : public ISequentialStream {
public:
    explicit WriterStream(const std::function<bool(std::string_view)>& write) : m_write(write) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (iid != IID_IUnknown && iid != IID_ISequentialStream) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<ISequentialStream*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override { return --m_refs; }

    HRESULT Read(void*, ULONG, ULONG* read) override {
        if (read != nullptr) {
            *read = 0;
        }
        return E_NOTIMPL;
    }
    HRESULT Write(const void* data, ULONG size, ULONG* written) override {
        if (written != nullptr) {
            *written = 0;
        }
        if (data == nullptr && size != 0) {
            return E_POINTER;
        }
        if (m_refused || !m_write(std::string_view(static_cast<const char*>(data), size))) {
            m_refused = true;
            return STG_E_CANTSAVE;
        }
        if (written != nullptr) {
            *written = size;
        }
        return S_OK;
    }

    bool refused() const { return m_refused; }

private:
    const std::function<bool(std::string_view)>& m_write;
    ULONG m_refs = 1;
    bool m_refused = false;
};

} // namespace

StreamedContents writeStreamedContents(IUnknown* object,
                                       const std::function<bool(std::string_view)>& write) {
    void* found = nullptr;
    if (object == nullptr || object->QueryInterface(IID_IStreamedContents, &found) != S_OK ||
        found == nullptr) {
        return StreamedContents::NotOffered;
    }
    auto* contents = static_cast<IStreamedContents*>(found);
    WriterStream stream(write);
    const HRESULT hr = contents->WriteTo(&stream);
    contents->Release();
    if (stream.refused()) {
        return StreamedContents::Refused;
    }
    throwIfFailed(hr);
    return StreamedContents::Written;
}

} // namespace qof::automation
