#pragma once

#include <string>

#include "engine/base/Boxed.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace store {

// An item of the catalogue, known to the inventory by its item id.
class VirtualItem : public engine::Ref {
public:
    const std::string& getName() const { return _name; }
    const std::string& getDescription() const { return _description; }
    const std::string& getItemId() const { return _itemId; }

protected:
    VirtualItem(engine::String* name, engine::String* description, engine::String* itemId);

private:
    std::string _name;
    std::string _description;
    std::string _itemId;
};

class VirtualCurrency : public VirtualItem {
public:
    static VirtualCurrency* create(engine::String* name, engine::String* description, engine::String* itemId);

private:
    using VirtualItem::VirtualItem;
};

// How a purchasable item is paid for.
class PurchaseType : public engine::Ref {
public:
    ~PurchaseType() override = default;

protected:
    PurchaseType() = default;
};

// Paid with an amount of a virtual item (a currency) of the catalogue.
class PurchaseWithVirtualItem : public PurchaseType {
public:
    static PurchaseWithVirtualItem* create(engine::String* itemId, engine::Integer* amount);
    const std::string& getTargetItemId() const { return _targetItemId; }
    int getAmount() const { return _amount; }

private:
    PurchaseWithVirtualItem(const std::string& itemId, int amount) : _targetItemId(itemId), _amount(amount) {}
    std::string _targetItemId;
    int _amount;
};

class PurchasableVirtualItem : public VirtualItem {
public:
    PurchaseType* getPurchaseType() const { return _purchaseType; }

protected:
    PurchasableVirtualItem(engine::String* name, engine::String* description, engine::String* itemId,
                           PurchaseType* purchaseType);

private:
    engine::RefPtr<PurchaseType> _purchaseType;
};

class VirtualGood : public PurchasableVirtualItem {
public:
    // A lifetime good stays owned: its balance is 0 or 1.
    virtual bool isLifetime() const = 0;

protected:
    using PurchasableVirtualItem::PurchasableVirtualItem;
};

// Units given and taken one by one.
class SingleUseVG : public VirtualGood {
public:
    static SingleUseVG* create(engine::String* name, engine::String* description, engine::String* itemId,
                               PurchaseType* purchaseType);
    bool isLifetime() const override { return false; }

private:
    using VirtualGood::VirtualGood;
};

class LifetimeVG : public VirtualGood {
public:
    static LifetimeVG* create(engine::String* name, engine::String* description, engine::String* itemId,
                              PurchaseType* purchaseType);
    bool isLifetime() const override { return true; }

protected:
    using VirtualGood::VirtualGood;
};

// Kinds named by the event interface; no catalogue of this game declares them.
class EquippableVG : public LifetimeVG {
protected:
    using LifetimeVG::LifetimeVG;
};

class UpgradeVG : public VirtualGood {
protected:
    using VirtualGood::VirtualGood;
};

}  // namespace store
