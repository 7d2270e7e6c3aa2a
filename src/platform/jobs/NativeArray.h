#pragma once
#include <cassert>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/jobs/Allocator.h"

namespace whittle {

// A fixed-length array that job records carry. Copies are handles onto the same elements (a job
// record is copied when it is scheduled and its indices write through it); the elements are
// freed when the last handle is disposed or destroyed.
template <class T>
class NativeArray {
public:
    NativeArray() = default;
    // `length` value-initialised elements.
    NativeArray(int length, Allocator allocator) : NativeArray(std::vector<T>(CheckedLength(length))) {}
    NativeArray(std::span<const T> elements, Allocator allocator)
        : NativeArray(std::vector<T>(elements.begin(), elements.end())) {}

    bool IsCreated() const { return storage_ != nullptr; }
    int Length() const { return length_; }

    T& operator[](int index) const {
        assert(index >= 0 && index < length_);
        return data_[index];
    }
    T* data() const { return data_; }
    std::span<T> AsSpan() const { return {data_, static_cast<size_t>(length_)}; }
    std::vector<T> ToVector() const { return {data_, data_ + length_}; }
    void CopyFrom(std::span<const T> elements) {
        if (elements.size() != static_cast<size_t>(length_))
            throw std::length_error("NativeArray::CopyFrom: the lengths differ");
        std::copy(elements.begin(), elements.end(), data_);
    }

    // This handle lets go; other handles onto the same elements keep them.
    void Dispose() { *this = NativeArray(); }

private:
    explicit NativeArray(std::vector<T> elements)
        : storage_(std::make_shared<std::vector<T>>(std::move(elements))),
          data_(storage_->data()),
          length_(static_cast<int>(storage_->size())) {}

    static size_t CheckedLength(int length) {
        if (length < 0) throw std::length_error("NativeArray: negative length");
        return static_cast<size_t>(length);
    }

    std::shared_ptr<std::vector<T>> storage_;
    T* data_ = nullptr;
    int length_ = 0;
};

}  // namespace whittle
