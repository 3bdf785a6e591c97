#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/print/BaseObject.h"

namespace ulvo::print2 {

/// Makes the objects of one print class.
class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();

    virtual BaseIntrusivePtr<BaseObject> create() const = 0;
    /// Sees every object before the factory hands it out; by default it does nothing.
    virtual void initInstance(BaseObject& instance) const;
};

template <typename T>
class ObjectAllocator final : public ObjectAllocatorBase {
public:
    BaseIntrusivePtr<BaseObject> create() const override { return makeObject<T>(); }
};

/// Makes print classes by the names that a template gives them.
class ObjectFactory {
public:
    virtual ~ObjectFactory();

    /// Replaces an earlier class of the same name.
    virtual void registerClass(const std::string& name, std::unique_ptr<ObjectAllocatorBase> allocator);

    /// Null for a name that is not registered.
    BaseIntrusivePtr<BaseObject> createObject(const std::string& name) const;

    /// Null also when the class is no `T`.
    template <typename T>
    BaseIntrusivePtr<T> create(const std::string& name) const {
        return boost::dynamic_pointer_cast<T>(createObject(name));
    }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
};

}  // namespace ulvo::print2
