#include "host/api/print/ObjectFactory.h"

#include <utility>

namespace ulvo::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectAllocatorBase::initInstance(BaseObject& /*instance*/) const {}

ObjectFactory::~ObjectFactory() = default;

void ObjectFactory::registerClass(const std::string& name, std::unique_ptr<ObjectAllocatorBase> allocator) {
    allocators_.insert_or_assign(name, std::move(allocator));
}

BaseIntrusivePtr<BaseObject> ObjectFactory::createObject(const std::string& name) const {
    const auto entry = allocators_.find(name);
    if (entry == allocators_.end()) return nullptr;
    BaseIntrusivePtr<BaseObject> instance = entry->second->create();
    entry->second->initInstance(*instance);
    return instance;
}

}  // namespace ulvo::print2
