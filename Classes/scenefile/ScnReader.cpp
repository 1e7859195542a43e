/*
 * Turns the bytes of a scene file into a tree of engine nodes. A read follows the order of the
 * file, as each part relies on those before it: header, string cache, sequences, the recursive
 * node records, then the joints. Later parts name strings by their index in the cache, and the
 * animation manager collects timelines while nodes are made. A read error is thrown from wherever
 * it occurs and caught by the outermost reader, which unsets the members bound so far and clears
 * its state. Readers of nested files share their parent's list of bindings and go on from its
 * depth counts.
 */
#include "scenefile/ScnReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "GameInstances.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "scenefile/NodeLoaderLibrary.h"
#include "scenefile/ScnFile.h"
#include "scenefile/ScnJointBuilder.h"
#include "scenefile/ScnPhysicsBody.h"
#include "scenefile/ScnResources.h"

namespace scenefile {

// Process-wide values every reader shares.
struct ScnReaderScales {
    // With 1, points and physics units are the same until setupSceneEditor sets another ratio.
    // Positions and shapes are divided by it, so it must not be zero.
    float ptmRatio = 1.0f;
    float resolutionScale = 1.0f;
};

namespace {
ScnReaderScales& scales() {
    return *engine::sharedInstance<GameInstances, ScnReaderScales>([] { return new ScnReaderScales(); });
}
}  // namespace

float ScnReader::getPTMRatio() { return scales().ptmRatio; }
float ScnReader::getResolutionScale() { return scales().resolutionScale; }
void ScnReader::setResolutionScale(float scale) { scales().resolutionScale = scale; }

ScnReader::ScnReader() { init(); }

ScnReader::ScnReader(NodeLoaderLibrary* library, ScnMemberVariableAssigner* memberVariableAssigner,
                     ScnSelectorResolver* selectorResolver, NodeLoaderListener* nodeLoaderListener)
    : _nodeLoaderLibrary(library),
      _nodeLoaderListener(nodeLoaderListener),
      _memberVariableAssigner(memberVariableAssigner),
      _selectorResolver(selectorResolver) {
    init();
}

// Makes a reader for a file nested in another. It takes over the collaborators and shares the list
// of bound members, so a failure at any level can undo them all. The owner, the string cache and
// the animation manager are not taken over. A null parent gives a plain reader.
ScnReader::ScnReader(ScnReader* parentReader) {
    if (parentReader) {
        _loadedSpriteSheets = parentReader->_loadedSpriteSheets;
        _nodeLoaderLibrary = parentReader->_nodeLoaderLibrary;
        _memberVariableAssigner = parentReader->_memberVariableAssigner;
        _selectorResolver = parentReader->_selectorResolver;
        _nodeLoaderListener = parentReader->_nodeLoaderListener;
        _scnRootPath = parentReader->_scnRootPath;
        // A depth above zero makes readFileWithCleanUp let errors pass through to the outermost
        // reader.
        _nestingDepth = parentReader->_nestingDepth + 1;
        // The count goes on from the parent's, so kMaxNodeDepth limits the whole chain of nested
        // files and not each file alone.
        _nodeDepth = parentReader->_nodeDepth;
        _boundMembers = parentReader->_boundMembers;
    }
    init();
}

// Out of line: the loader registry is only declared in the header.
ScnReader::~ScnReader() = default;

bool ScnReader::init() {
    // Each reader gets a manager of its own, as each file has its own sequences and root node. The
    // window size holds until readNodeGraphFromData sets the size of the actual parent.
    setAnimationManager(ScnAnimationManager::create());
    _animationManager->setRootContainerSize(engine::Director::getInstance()->getWinSize());
    return true;
}

void ScnReader::setAnimationManager(ScnAnimationManager* manager) { _animationManager = manager; }

// Read errors thrown deep in the recursion unwind to this point and become false. An error marked
// as reported was logged where it arose and is not logged again. Exceptions of other types pass
// through.
bool ScnReader::readGuarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const ScnReadError& e) {
        if (!e.isReported()) engine::log("Cannot read scene file: %s at byte %d", e.what(), e.getByte());
        return false;
    }
}

// ---- Entry points

engine::Node* ScnReader::readNodeGraphFromFile(const char* fileName) {
    return readNodeGraphFromFile(fileName, nullptr);
}

engine::Node* ScnReader::readNodeGraphFromFile(const char* fileName, engine::Ref* owner) {
    return readNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

engine::Node* ScnReader::readNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                               const engine::Size& parentSize) {
    // This test comes first because a std::string must not be built from a null pointer.
    if (!fileName || !*fileName) return nullptr;
    std::string name = fileName;
    if (!endsWith(name, kScnExtension)) name += kScnExtension;
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(name);
    engine::log("%s", path.c_str());
    return readNodeGraphFromData(dataAtPath(path), owner, parentSize);
}

// The pointer itself is not null even without a path: the vector is then empty, and it is left to
// readHeader to turn it away.
ScnData ScnReader::dataAtPath(const std::string& fullPath) {
    auto data = std::make_shared<std::vector<unsigned char>>();
    if (!fullPath.empty()) *data = engine::FileUtils::getInstance()->getDataFromFile(fullPath);
    return data;
}

void ScnReader::startAutoPlay() {
    int id = _animationManager->getAutoPlaySequenceId();
    // An id of -1 means that no sequence starts by itself.
    if (id != -1) _animationManager->runAnimationsForSequenceIdTweenDuration(id, 0);
}

engine::Node* ScnReader::readNodeGraphFromData(ScnData data, engine::Ref* owner,
                                               const engine::Size& parentSize) {
    setData(std::move(data));
    _owner = owner;
    _animationManager->setRootContainerSize(parentSize);
    _animationManager->setOwner(_owner);

    auto managers = std::make_shared<ScnAnimationManagerMap>();
    // Bindings left from an earlier read would let a failure in this one set members to null that
    // belong to another tree.
    _boundMembers->clear();
    engine::Node* root = readFileWithCleanUp(true, managers);
    // The list serves only to undo a failed read, so it has no further use once the tree is
    // complete.
    _boundMembers->clear();
    if (root) {
        startAutoPlay();
        for (const auto& entry : *managers) {
            // Managers are attached after the read because cleanUpNodeGraph clears the user object
            // of every node in the tree; attached earlier, they would be lost.
            entry.first->setUserObject(entry.second);
            if (_jsControlled) {
                _nodesWithAnimationManagers.pushBack(entry.first);
                _animationManagersForNodes.pushBack(entry.second);
            }
        }
    }
    // The reader needs its owner only while reading, and a screen that keeps its reader must not
    // be kept alive by it. The timeline manager keeps pointing at it, unretained, for callbacks.
    _owner = nullptr;
    return root;
}

engine::Scene* ScnReader::createSceneWithNodeGraphFromFile(const char* fileName) {
    return createSceneWithNodeGraphFromFile(fileName, nullptr);
}

engine::Scene* ScnReader::createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner) {
    return createSceneWithNodeGraphFromFile(fileName, owner, engine::Director::getInstance()->getWinSize());
}

engine::Scene* ScnReader::createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                                           const engine::Size& parentSize) {
    engine::Node* root = readNodeGraphFromFile(fileName, owner, parentSize);
    // A failed read gives no scene at all rather than an empty one.
    if (!root) return nullptr;
    root->setTag(1);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    return scene;
}

engine::Node* ScnReader::readFileWithCleanUp(bool cleanUp, ScnAnimationManagerMapPtr animationManagers) {
    // A nested file's failure ends the outermost read, which alone reports it.
    if (_nestingDepth > 0) return readFileBody(cleanUp, std::move(animationManagers));
    engine::Node* root = nullptr;
    if (!readGuarded([&] { root = readFileBody(cleanUp, animationManagers); })) {
        if (animationManagers) {
            // Files that were read to their end have already put their managers in the map, and
            // these may still hold nodes of the tree being given up.
            for (const auto& entry : *animationManagers) entry.second->forgetNodes();
            animationManagers->clear();
        }
        // A binding's target may itself be a node of the failed tree and is called here, so this
        // comes before the reader lets its own node references go.
        dropBoundMembers();
        forgetFailedRead();
        return nullptr;
    }
    return root;
}

engine::Node* ScnReader::readFileBody(bool cleanUp, ScnAnimationManagerMapPtr animationManagers) {
    // An unusable header ends the read quietly with null, whereas damage further on is thrown as
    // an error.
    if (!readHeader()) return nullptr;
    if (!readStringCache()) return nullptr;
    if (!readSequences()) return nullptr;
    setAnimationManagers(animationManagers);

    engine::log("Rading node graph with nullptr as parent");
    engine::Node* root = readNodeGraph(nullptr);
    // Joint properties can name nodes by number, and those numbers are registered while the node
    // records are read, so the whole tree has to come first.
    readJoints();
    forgetLookups();
    engine::log("Node and joints read");
    if (!root) return nullptr;

    // The pair is added only once the body has been read, so a file that fails part way leaves
    // none behind.
    if (_animationManagers) _animationManagers->emplace_back(root, _animationManager);
    if (cleanUp) cleanUpNodeGraph(root);
    return root;
}

void ScnReader::forgetLookups() {
    // A reader the game keeps must not keep the textures alive.
    _lookupSlots.clear();
    _lookups.clear();
}

// Drops what could keep nodes, textures or the owner alive after a failed read.
void ScnReader::forgetFailedRead() {
    forgetLookups();
    _animationManager->forgetNodes();
    _nodeRefs.clear();
    _animatedProps.clear();
    _ownerOutletNodes.clear();
    _ownerCallbackNodes.clear();
    _owner = nullptr;
    _animationManager->setOwner(nullptr);
}

void ScnReader::dropBoundMembers() {
    // Nodes of a failed read are freed with it: no owner may keep one.
    for (auto it = _boundMembers->rbegin(); it != _boundMembers->rend(); ++it)
        it->assigner->onAssignScnMemberVariable(it->target, it->name.c_str(), nullptr);
    // Each member was unset through the assigner that had accepted it, newest first. A name bound
    // twice is simply set to null twice.
    _boundMembers->clear();
}

void ScnReader::cleanUpNodeGraph(engine::Node* node) {
    // Depth first, children in order, with a list of its own rather than the stack.
    std::vector<engine::Node*> pending = {node};
    while (!pending.empty()) {
        engine::Node* next = pending.back();
        pending.pop_back();
        next->setUserObject(nullptr);
        const auto& children = next->getChildren();
        // The list is popped from its back, so children A, B, C are pushed as C, B, A and A is
        // visited first. The index is signed: a node without children starts at -1 and the loop
        // does not run.
        for (ssize_t i = next->getChildrenCount() - 1; i >= 0; --i)
            pending.push_back(children.at(static_cast<size_t>(i)));
    }
}

namespace {

// Limits the reservation, not the children: a node with 5000 of them reserves 4096 places and
// grows for the rest.
const size_t kMaxReservedChildren = 4096;

// Counts the node records open on the stack for as long as one is read.
class NodeDepth {
public:
    // The prefix increment yields the caller's counter itself, so the reference binds to that and
    // not to a copy.
    explicit NodeDepth(int& depth) : _depth(++depth) {}
    // This runs during an exception too, so a failed read leaves the counter where it started.
    ~NodeDepth() { --_depth; }
    // A copy would count down a second time for one record.
    NodeDepth(const NodeDepth&) = delete;
    NodeDepth& operator=(const NodeDepth&) = delete;

private:
    int& _depth;
};

}  // namespace

// ---- Node graph

engine::Node* ScnReader::readNodeGraph(engine::Node* parent) {
    // The recursion uses the call stack, which a damaged file could otherwise exhaust. The check
    // precedes the increment, so exactly kMaxNodeDepth records can be open at once.
    if (_nodeDepth >= kMaxNodeDepth)
        fail("node records nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    NodeDepth depth(_nodeDepth);
    // The index is kept beside the name because loaders are remembered by string index.
    size_t classIndex = readStringIndex();
    // This refers into the cache, so no string may be added there while the record is being read.
    const std::string& className = _stringCache[classIndex];
    std::string controllerName;
    if (_jsControlled) controllerName = readCachedString();
    // The member name is in the file only when this type is not 0; reading it regardless would
    // shift everything after it.
    int memberType = readIntWithSign(false);
    std::string memberName;
    if (memberType != 0) memberName = readCachedString();

    NodeLoader* loader = loaderForClass(classIndex);
    if (!loader) {
        // The rest of the record cannot be decoded without its loader.
        engine::log("no corresponding node loader for %s", className.c_str());
        // The error is marked as reported, since the line above has logged it.
        throw ScnReadError("", getBytePosition(), true);
    }
    engine::Node* node = loader->loadNode(parent, this);
    if (!node) fail("the loader of '" + className + "' made no node");
    // The first node made becomes the root before its members and children are read, because
    // bindMember takes the root as the target of type 1 bindings.
    if (!_animationManager->getRootNode()) {
        _animationManager->setRootNode(node);
        if (_jsControlled) _animationManager->setDocumentControllerName(controllerName);
    }

    // This has to precede parseProperties, both by the order of the file and because
    // isAnimatedPropertyOfList answers from the names gathered here.
    readAnimatedProperties(node);
    int ref = readIntWithSign(false);
    // A reference of 0 means that nothing refers to the node by number.
    if (ref != 0) setNodeRef(ref, node);

    loader->parseProperties(node, parent, this);

    bool fromNestedFile = false;
    // The kind is copied, so entries added while the children are read cannot disturb it. It
    // describes the loader's node even after the swap below, but the listener test at the end uses
    // it only when no swap took place.
    const NodeKind kind = kindOf(node);  // of the node the loader made
    if (auto* placeholder = kind.placeholder ? dynamic_cast<ScnFile*>(node) : nullptr) {
        if (engine::Node* nested = placeholder->getScnFileNode()) {
            // The record's properties were read into the placeholder. The nested root that
            // replaces it in the tree has to take over its placement, tag and timelines, or they
            // would vanish with it.
            nested->setPosition(placeholder->getPosition());
            nested->setRotation(placeholder->getRotation());
            nested->setScaleX(placeholder->getScaleX());
            nested->setScaleY(placeholder->getScaleY());
            nested->setTag(placeholder->getTag());
            nested->setVisible(true);
            _animationManager->moveAnimationsFromNode(placeholder, nested);
            // A placeholder that opened the file must not stay the root: it is dropped now.
            if (_animationManager->getRootNode() == placeholder) _animationManager->setRootNode(nested);
            placeholder->setScnFileNode(nullptr);
            // From here on, members, the physics body and the children of this record go to the
            // nested root.
            node = nested;
            fromNestedFile = true;
        }
    }

    if (memberType != 0) bindMember(node, memberType, memberName);
    bindCustomProperties(node, loader);
    // The names belong to one node, and each child record gathers its own.
    _animatedProps.clear();

    // A single flag tells whether a body block follows; without it the child count comes next.
    if (readBool()) readPhysicsBody(node);

    int childCount = readCount("child");
    // Each child record takes a few bytes: a damaged count must not reserve much.
    node->reserveChildren(std::min<size_t>(static_cast<size_t>(childCount), kMaxReservedChildren));
    for (int i = 0; i < childCount; ++i) {
        engine::Node* child = readNodeGraph(node);
        if (child) node->addChild(child);
    }

    if (!fromNestedFile) {
        // The node itself is asked first, and the reader's listener only when the node is not one,
        // so a node is not announced to both.
        if (auto* listener = kind.listener ? dynamic_cast<NodeLoaderListener*>(node) : nullptr)
            listener->onNodeLoaded(node, loader);
        else if (_nodeLoaderListener)
            _nodeLoaderListener->onNodeLoaded(node, loader);
    }
    return node;
}

bool ScnReader::isAnimatedPropertyOfList(const char* name) const {
    return std::find(_animatedProps.begin(), _animatedProps.end(), name) != _animatedProps.end();
}

const ScnReader::NodeKind& ScnReader::kindOf(engine::Node* node) {
    // A cast that fails walks the whole class tree; its answer is the same for every node of a class.
    const std::type_info& type = typeid(*node);
    // Names are compared only when no entry is the same object.
    for (const NodeKind& kind : _nodeKinds)
        if (kind.type == &type) return kind;
    // The same class can have separate type_info objects in different shared libraries, so
    // differing addresses do not yet prove differing types.
    for (const NodeKind& kind : _nodeKinds)
        if (*kind.type == type) return kind;
    _nodeKinds.push_back({&type, dynamic_cast<ScnFile*>(node) != nullptr,
                          dynamic_cast<NodeLoaderListener*>(node) != nullptr});
    return _nodeKinds.back();
}

// Gives the record for a cached string, made on first request. Slots hold positions counted from
// 1, with 0 for none: the first string asked for gets slot 1 and lives at _lookups[0]. Strings
// that are not asked for cost one number each.
ScnReader::NameLookup& ScnReader::lookup(size_t index) {
    // The sizes differ after forgetLookups, and the table is then rebuilt with zeros. The index
    // must lie within the string cache.
    if (_lookupSlots.size() != _stringCache.size()) _lookupSlots.assign(_stringCache.size(), 0);
    uint32_t& slot = _lookupSlots[index];
    if (slot == 0) {
        _lookups.emplace_back();
        slot = static_cast<uint32_t>(_lookups.size());
    }
    return _lookups[slot - 1];
}

engine::SpriteFrame* ScnReader::atlasFrameNamed(size_t index) {
    NameLookup& known = lookup(index);
    // A miss is not remembered, so a frame that enters the cache later is still found.
    if (!known.atlasFrame) known.atlasFrame = cachedSpriteFrame(_stringCache[index]);
    return known.atlasFrame;
}

engine::Texture2D* ScnReader::imageNamed(size_t index) {
    NameLookup& known = lookup(index);
    if (known.noFile) return nullptr;
    if (known.image) return known.image;
    // Most names are atlas frames, not files: asking the texture cache for them would only log.
    std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(_stringCache[index]);
    if (fullPath.empty()) {
        // Absence is remembered until the lookups are forgotten, which spares repeated searches
        // for the same name.
        known.noFile = true;
        return nullptr;
    }
    // An unreadable image is asked for again, so that each use logs it as before.
    known.image = engine::TextureCache::getInstance()->addImage(fullPath);
    return known.image;
}

engine::SpriteFrame* ScnReader::imageFrameNamed(size_t index) {
    engine::Texture2D* image = imageNamed(index);
    if (!image) return nullptr;
    // One frame is made per name, so nodes that show the same picture share it.
    NameLookup& known = lookup(index);
    if (!known.imageFrame) known.imageFrame = wholeImageFrame(image);
    return known.imageFrame;
}

NodeLoader* ScnReader::loaderForClass(size_t classIndex) {
    // Without a library no class has a loader, and readNodeGraph ends the read at its first
    // record.
    if (!_nodeLoaderLibrary) return nullptr;
    // Most records of a file share a few class names: each is looked up once per read.
    auto& loader = lookup(classIndex).loader;
    if (!loader) loader = _nodeLoaderLibrary->getNodeLoader(_stringCache[classIndex].c_str());
    return loader;
}

void ScnReader::readAnimatedProperties(engine::Node* node) {
    _animatedProps.clear();
    int seqCount = readCount("animated sequence");
    if (seqCount <= 0) return;  // most nodes: nothing to keep
    ScnAnimationManager::SequenceTracks seqs;
    for (int i = 0; i < seqCount; ++i) {
        int seqId = readIntWithSign(false);
        ScnAnimationManager::TrackMap tracks;
        int propCount = readCount("animated property");
        for (int j = 0; j < propCount; ++j) {
            auto* prop = ScnSequenceProperty::create();
            prop->setName(readCachedString().c_str());
            prop->setType(readIntWithSign(false));
            // Names from all sequences go into one list, so a property counts as animated if any
            // sequence animates it. Repeats do no harm to a search.
            _animatedProps.emplace_back(prop->getName());
            int keyframeCount = readCount("keyframe");
            prop->getKeyframes().reserve(static_cast<size_t>(keyframeCount));
            // The bytes of a keyframe depend on the property's type, which is why the type is read
            // before the keyframes.
            for (int k = 0; k < keyframeCount; ++k)
                prop->getKeyframes().pushBack(readKeyframe(static_cast<PropertyType>(prop->getType())));
            tracks.insert(prop->getName(), prop);
        }
        // Should a sequence id occur twice for one node, the later tracks replace the earlier
        // ones.
        seqs[seqId] = std::move(tracks);
    }
    _animationManager->addNode(node, std::move(seqs));
}

void ScnReader::bindMember(engine::Node* node, int memberType, const std::string& memberName) {
    if (_jsControlled) {
        if (memberType == 1) {
            _animationManager->addDocumentOutletName(memberName);
            // Names and nodes stand in parallel lists, so the two must be added together and in
            // the same order.
            _animationManager->addDocumentOutletNode(node);
        } else {
            addOwnerOutletName(memberName);
            addOwnerOutletNode(node);
        }
        return;
    }
    // Type 1 binds to the root node and type 2 to the owner. With another type, or without an
    // owner, the name has been read but nothing is bound.
    engine::Ref* target = nullptr;
    if (memberType == 1)
        target = _animationManager->getRootNode();
    else if (memberType == 2)
        target = _owner;
    if (!target) return;
    // The target is offered the node first, and the reader's own assigner only if the target
    // declines or cannot assign. Whichever accepts is noted, because dropBoundMembers has to go
    // back to that one.
    ScnMemberVariableAssigner* taker = nullptr;
    auto* assigner = dynamic_cast<ScnMemberVariableAssigner*>(target);
    if (assigner && assigner->onAssignScnMemberVariable(target, memberName.c_str(), node))
        taker = assigner;
    else if (_memberVariableAssigner &&
             _memberVariableAssigner->onAssignScnMemberVariable(target, memberName.c_str(), node))
        taker = _memberVariableAssigner;
    if (taker) _boundMembers->push_back({target, taker, memberName});
}

void ScnReader::bindCustomProperties(engine::Node* node, NodeLoader* loader) {
    // A loader is shared by the records of its class, so its custom properties are used before the
    // children are read and can set it to work again.
    const engine::ValueMap& custom = loader->getCustomProperties();
    if (custom.empty() || _jsControlled) return;
    auto* assigner = dynamic_cast<ScnMemberVariableAssigner*>(node);
    if (!assigner) return;
    for (const auto& entry : custom) {
        bool assigned = assigner->onAssignScnCustomProperty(node, entry.first.c_str(), entry.second);
        if (!assigned && _memberVariableAssigner)
            _memberVariableAssigner->onAssignScnCustomProperty(node, entry.first.c_str(), entry.second);
    }
}

void ScnReader::readPhysicsBody(engine::Node* node) {
    const float ratio = getPTMRatio();
    int shapeType = readIntWithSign(false);
    // The radius is present for every shape type, so it is read even where only polygons follow.
    float radius = readFloat() / ratio;
    const engine::Size& size = node->getContentSize();
    // Node coordinates start at a corner, body coordinates at the anchor point. For a node of 100
    // by 50 anchored at its middle and a ratio of 32, the point (82, 41) becomes ((82 - 50) / 32,
    // (41 - 25) / 32), that is (1, 0.5). The node's size and anchor must already be set, so this
    // block follows its properties.
    engine::Vec2 anchor(node->getAnchorPoint().x * size.width, node->getAnchorPoint().y * size.height);
    auto local = [&](float x, float y) {
        return engine::Vec2((x - anchor.x) / ratio, (y - anchor.y) / ratio);
    };

    std::vector<std::vector<engine::Vec2>> polygons;
    engine::Vec2 centre;
    if (shapeType == 0) {
        polygons.resize(static_cast<size_t>(readCount("polygon")));
        for (auto& points : polygons) {
            points.resize(static_cast<size_t>(readCount("polygon point")));
            // The editor lists the points the other way round.
            for (size_t j = points.size(); j-- > 0;) {
                // C++ does not fix the order in which arguments are evaluated, so x is read in a
                // statement of its own to come before y.
                float x = readFloat();
                points[j] = local(x, readFloat());
            }
            // Exchanging two corners of a triangle reverses its winding: a, b, c becomes b, a, c.
            // Larger polygons are passed on as they were read.
            if (points.size() == 3 && !engine::PhysicsShape::isConvexClockwise(points))
                std::swap(points[0], points[1]);
        }
    } else if (shapeType == 1) {
        float x = readFloat();
        centre = local(x, readFloat());
    }
    // The block is read to its end before the body is made, so giving up on the body still leaves
    // the reader at the right byte.
    bool dynamic = readBool();
    bool gravity = readBool();
    bool rotation = readBool();
    float density = readFloat();
    float friction = readFloat();
    float elasticity = readFloat();
    // An empty string means every bit for category and collision, as -1 has all bits set, but no
    // bit for contact tests.
    int category = convertStringToMask(readCachedString(), -1);
    int contact = convertStringToMask(readCachedString(), 0);
    int collision = convertStringToMask(readCachedString(), -1);

    engine::RefPtr<ScnPhysicsBody> body = ScnPhysicsBody::create();
    ENGINE_FAIL_IF(!body, , "Cannot make the physics body of a '%s'", node->getDescription().c_str());
    for (const auto& points : polygons) body->addPolygon(points);
    if (shapeType == 1) body->addCircle(radius, centre);
    body->setDynamic(dynamic);
    // A body that is not dynamic keeps its defaults; the two flags are read but not applied.
    if (dynamic) {
        body->setGravityEnable(gravity);
        body->setRotationEnable(rotation);
    }
    body->setCategoryBitmask(category);
    body->setContactTestBitmask(contact);
    body->setCollisionBitmask(collision);
    // Material values are set per shape, so the shapes have to be added before this loop.
    for (const auto& shape : body->getShapes()) {
        shape->setDensity(density);
        shape->setFriction(friction);
        shape->setRestitution(elasticity);
    }
    node->setPhysicsBody(body);
}

bool ScnReader::readJoints() {
    int count = readCount("joint");
    for (int i = 0; i < count; ++i) readJoint();
    return true;
}

namespace {
void storePoint(engine::ValueMap& properties, const std::string& name, const engine::Vec2& p) {
    properties[name] = engine::Value(engine::ValueMap{{"x", engine::Value(p.x)}, {"y", engine::Value(p.y)}});
}
}  // namespace

void ScnReader::readPropertyPosition(const std::string& name, engine::ValueMap& properties) {
    float x = readFloat();
    float y = readFloat();
    int type = readByte();
    int xUnit = readByte();
    int yUnit = readByte();
    engine::Size container;
    // The size counts only if its entry comes earlier in the same block; otherwise the container
    // is 0 by 0.
    auto it = properties.find("contentSize");
    if (it != properties.end() && it->second.getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& size = it->second.asValueMap();
        container.width = engine::valueAt(size, "x").asFloat();
        container.height = engine::valueAt(size, "y").asFloat();
    }
    storePoint(properties, name, getAbsolutePosition(engine::Vec2(x, y), type, xUnit, yUnit, container, ""));
}

void ScnReader::parseProperties(engine::ValueMap& properties) {
    auto type = static_cast<PropertyType>(readIntWithSign(false));
    std::string name = readCachedString();
    switch (type) {
        case PropertyType::Position:
            readPropertyPosition(name, properties);
            break;
        case PropertyType::Point: {
            float x = readFloat();
            storePoint(properties, name, engine::Vec2(x, readFloat()));
            break;
        }
        case PropertyType::Float:
            properties[name] = engine::Value(readFloat());
            break;
        case PropertyType::Check:
            properties[name] = engine::Value(readBool());
            break;
        case PropertyType::NodeReference:
            properties[name] = engine::Value(readIntWithSign(false));
            break;
        case PropertyType::FloatCheck: {
            // The value is in the file even when switched off, so it is read either way. A
            // property "force" that is off gives "forceEnabled" as false and no "force" entry.
            float value = readFloat();
            bool enabled = readBool();
            properties[name + "Enabled"] = engine::Value(enabled);
            if (enabled) properties[name] = engine::Value(value);
            break;
        }
        default:
            break;  // no value bytes in a joint block
    }
}

void ScnReader::readJoint() {
    std::string className = readCachedString();
    engine::ValueMap properties;
    int count = readCount("joint property");
    // All properties are read before the class is judged, so a joint that cannot be built does not
    // put the next one out of step.
    for (int i = 0; i < count; ++i) parseProperties(properties);
    ScnJointBuilder builder(*this, properties);
    if (!builder.prepare(className)) return;
    ENGINE_ASSERT_OR_RETURN(builder.getWorld(), , "This node is not added to PhysicNode!");
    builder.build();
}

engine::Node* ScnReader::getNodeByRef(int ref) const {
    // An unknown number gives null, so callers have to test the result.
    auto it = _nodeRefs.find(ref);
    return it == _nodeRefs.end() ? nullptr : it->second;
}

void ScnReader::addOwnerOutletNode(engine::Node* node) {
    if (node) _ownerOutletNodes.pushBack(node);
}

void ScnReader::addOwnerCallbackNode(engine::Node* node) { _ownerCallbackNodes.pushBack(node); }

engine::ValueVector ScnReader::getOwnerOutletNames() const {
    engine::ValueVector names;
    for (const auto& n : _ownerOutletNames) names.emplace_back(n);
    return names;
}

engine::ValueVector ScnReader::getOwnerCallbackNames() const {
    engine::ValueVector names;
    for (const auto& n : _ownerCallbackNames) names.emplace_back(n);
    return names;
}

// ---- Paths and masks

bool ScnReader::endsWith(const std::string& text, const std::string& ending) {
    // The length test comes first, as the unsigned subtraction would wrap round for a text shorter
    // than the ending.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string ScnReader::lastPathComponent(const char* path) {
    std::string p = path ? path : "";
    // "a/b.png" gives "b.png"; a path without a slash is returned whole.
    auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ScnReader::deletePathExtension(const char* path) {
    std::string p = path ? path : "";
    // The cut is at the last dot: "a.b.png" becomes "a.b".
    auto dot = p.rfind('.');
    return dot == std::string::npos ? p : p.substr(0, dot);
}

std::string ScnReader::toLowerCase(const char* text) {
    std::string t = text ? text : "";
    // The cast to unsigned matters for bytes above 127, since std::tolower is undefined for
    // negative values other than EOF.
    for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// The text lists bit numbers counted from 1 and separated by semicolons: "1;3" sets the lowest and
// the third bit, which gives 5. "32" sets the top bit, so the result is negative. Other characters
// are passed over.
int convertStringToMask(const std::string& text, int defaultValue) {
    if (text.empty()) return defaultValue;
    uint32_t mask = 0;
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Saturate: every bit number above 32 names bit 32 anyway.
        if (c >= '0' && c <= '9') n = n > 32 ? 33 : n * 10 + (c - '0');
        // The last character closes a number as a semicolon does, so the list needs none at its
        // end.
        if (c == ';' || i == text.size() - 1) {
            if (n > 32) n = 32;
            // Zero, or nothing between two semicolons, names no bit and must not reach the shift,
            // which would be by -1.
            if (n >= 1) mask |= 1u << (n - 1);
            n = 0;
        }
    }
    return static_cast<int>(mask);
}

void ScnReader::setupSceneEditor(const char* resourceFolder, float ptmRatio) {
    scales().ptmRatio = ptmRatio;
    auto* files = engine::FileUtils::getInstance();
    // The search paths are set first, since the two lists below are given by bare file name.
    files->setSearchPaths({"Published-Mobile"});
    files->addSearchResolutionsOrder(resourceFolder ? resourceFolder : "");
    files->loadFilenameLookupDictionaryFromFile("fileLookup.plist");
    loadSpriteFrameFileList("spriteFrameFileList.plist");
}

void ScnReader::failStringIndex(int index) const {
    // The index is shown unsigned: -1 appears as 4294967295.
    fail("string index " + std::to_string(static_cast<uint32_t>(index)) + " outside the cache of " +
         std::to_string(_stringCache.size()));
}

bool ScnReader::readHeader() {
    if (!_decoder.hasBytes() || !_decoder.readMagic()) return false;
    int version = readInt(false);
    // The version has to match exactly, as the fields carry no description by which another layout
    // could be recognised.
    ENGINE_FAIL_IF(version != kScnVersion, false,
                   "WARNING! Incompatible scnb file version (file: %d reader: %d)", version, kScnVersion);
    _jsControlled = false;
    _animationManager->setJSControlled(false);
    return true;
}

bool ScnReader::readStringCache() {
    int count = readCount("string");
    // Each string takes at least its two length bytes: a damaged count must not reserve much.
    _stringCache.reserve(_stringCache.size() + std::min(static_cast<size_t>(count), getBytesLeft() / 2));
    for (int i = 0; i < count; ++i) _stringCache.push_back(readUTF8());
    // Lookups are kept by string index and would be stale once the cache has changed.
    forgetLookups();
    return true;
}

bool ScnReader::readSequences() {
    auto& sequences = _animationManager->getSequences();
    int count = readCount("sequence");
    // These two flags are not used, but have to be read so that the sequences start at the right
    // byte.
    readBool();
    readBool();
    for (int i = 0; i < count; ++i) {
        auto* seq = ScnSequence::create();
        seq->setDuration(readFloat());
        seq->setName(readCachedString().c_str());
        seq->setSequenceId(readIntWithSign(false));
        seq->setChainedSequenceId(readIntWithSign(true));
        if (!readCallbackKeyframesForSeq(seq)) return false;
        if (!readSoundKeyframesForSeq(seq)) return false;
        sequences.pushBack(seq);
    }
    // Read as signed so that -1, the mark for no sequence, can be told apart.
    _animationManager->setAutoPlaySequenceId(readIntWithSign(true));
    return true;
}

namespace {

// A timeline's channel: keyframes of a time and the value `readValue` reads; null when empty.
template <class ReadValue>
ScnSequenceProperty* readChannel(ScnReader& reader, const char* what, ReadValue readValue) {
    // A channel without keyframes stays null, so users of a sequence must expect that.
    int count = reader.readCount(what);
    if (count <= 0) return nullptr;
    auto* channel = ScnSequenceProperty::create();
    for (int i = 0; i < count; ++i) {
        auto* keyframe = ScnKeyframe::create();
        keyframe->setTime(reader.readFloat());
        // Each readValue takes bytes from the file and has to run after the time is read, hence
        // the separate statements.
        keyframe->setValue(readValue());
        channel->getKeyframes().pushBack(keyframe);
    }
    return channel;
}

}  // namespace

bool ScnReader::readCallbackKeyframesForSeq(ScnSequence* seq) {
    // A callback's value is the list of its name and target type, in that order.
    seq->setCallbackChannel(readChannel(*this, "callback keyframe", [this] {
        std::string name = readCachedString();
        int targetType = readIntWithSign(false);
        if (_jsControlled)
            _animationManager->getKeyframeCallbacks().emplace_back(std::to_string(targetType) + ":" + name);
        return engine::Value(engine::ValueVector{engine::Value(name), engine::Value(targetType)});
    }));
    return true;
}

bool ScnReader::readSoundKeyframesForSeq(ScnSequence* seq) {
    // The value is a list of file, pitch, pan and gain, so whoever plays it has to pick them by
    // position.
    seq->setSoundChannel(readChannel(*this, "sound keyframe", [this] {
        std::string file = readCachedString();
        float pitch = readFloat();
        float pan = readFloat();
        float gain = readFloat();
        return engine::Value(engine::ValueVector{engine::Value(file), engine::Value(pitch),
                                                 engine::Value(pan), engine::Value(gain)});
    }));
    return true;
}

ScnKeyframe* ScnReader::readKeyframe(PropertyType type) {
    auto* keyframe = ScnKeyframe::create();
    keyframe->setTime(readFloat());
    int easing = readIntWithSign(false);
    // The option is in the file only for easings that have one; for the others nothing is read and
    // 0 stands in.
    float option = easingHasOption(easing) ? readFloat() : 0.0f;
    keyframe->setEasingType(static_cast<ScnKeyframe::EasingType>(easing));
    keyframe->setEasingOpt(option);

    // The value's length is unknown, so nothing after it could be read in step.
    const int code = static_cast<int>(type);
    if (!keyframeLayout(code)) fail("unknown keyframe type " + std::to_string(code));
    using Read = engine::Value (*)(ScnReader & r, ScnKeyframe * keyframe);
    // The readers capture nothing, because the static table outlives this call and serves every
    // ScnReader; the current one is passed in.
    auto pair = [](ScnReader& r, ScnKeyframe*) {
        float x = r.readFloat();
        float y = r.readFloat();
        return engine::Value(engine::valueList(x, y));
    };
    auto number = [](ScnReader& r, ScnKeyframe*) { return engine::Value(r.readFloat()); };
    // One reader per type code with a keyframe layout in the format table.
    static const std::map<PropertyType, Read> readers = {
        {PropertyType::Position, pair},
        {PropertyType::ScaleLock, pair},
        {PropertyType::FloatXY, pair},
        {PropertyType::Degrees, number},
        {PropertyType::Float, number},
        {PropertyType::Check, [](ScnReader& r, ScnKeyframe*) { return engine::Value(r.readBool()); }},
        {PropertyType::Byte, [](ScnReader& r, ScnKeyframe*) { return engine::Value(r.readByte()); }},
        {PropertyType::Color4,
         [](ScnReader& r, ScnKeyframe*) {
             // Initialisers within one declaration run from left to right, so the four bytes are
             // taken in file order.
             unsigned char red = r.readByte(), green = r.readByte(), blue = r.readByte(),
                           alpha = r.readByte();
             return engine::Value(engine::ValueMap{{"r", engine::Value(red)},
                                                   {"g", engine::Value(green)},
                                                   {"b", engine::Value(blue)},
                                                   {"a", engine::Value(alpha)}});
         }},
        {PropertyType::SpriteFrame,
         [](ScnReader& r, ScnKeyframe* k) {
             std::string path = r._scnRootPath + r.readCachedString();
             engine::Ref* frame = asRef(wholeImageFrame(path));
             // A missing image costs the keyframe its frame but does not end the read, as all its
             // bytes have been consumed.
             if (!frame) engine::log("Cannot load image '%s' for a sprite-frame keyframe", path.c_str());
             k->setObject(frame);
             // The frame travels as the keyframe's object; the null value makes the code below
             // leave the keyframe's value alone.
             return engine::Value();
         }},
    };
    auto reader = readers.find(type);
    // A type can have a layout in the format table and still lack an entry here, so the two must
    // be extended together.
    if (reader == readers.end()) fail("keyframe type " + std::to_string(code) + " has no reader");
    engine::Value value = reader->second(*this, keyframe);
    if (!value.isNull()) keyframe->setValue(std::move(value));
    return keyframe;
}

}  // namespace scenefile
