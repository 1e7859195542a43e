#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "scenefile/NodeLoaderListener.h"
#include "scenefile/ScnAnimationManager.h"
#include "scenefile/ScnFormat.h"
#include "scenefile/ScnKeyframe.h"
#include "scenefile/ScnMemberVariableAssigner.h"
#include "scenefile/ScnSelectorResolver.h"
#include "scenefile/ScnSequence.h"

namespace engine {
class Node;
class Scene;
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace scenefile {

class NodeLoaderLibrary;

// Document root and its timeline manager, one entry per document read (a file whose first node
// opens another file shares its root with it); shared by a reader and the readers of its nested
// files.
using ScnAnimationManagerEntry = std::pair<engine::Node*, engine::RefPtr<ScnAnimationManager>>;
using ScnAnimationManagerMap = std::vector<ScnAnimationManagerEntry>;
using ScnAnimationManagerMapPtr = std::shared_ptr<ScnAnimationManagerMap>;

// Reads one binary scene file into a tree of nodes.
class ScnReader : public engine::Ref {
public:
    using PropertyType = scenefile::PropertyType;
    enum class PositionType {
        RELATIVE_BOTTOM_LEFT,
        RELATIVE_TOP_LEFT,
        RELATIVE_TOP_RIGHT,
        RELATIVE_BOTTOM_RIGHT
    };
    enum class PositionUnit { POINTS, UIPOINTS, NORMALIZED };
    enum class ScaleType { ABSOLUTE, MULTIPLY_RESOLUTION };

    // Nested files deeper than this end the read: a file that includes itself would never end.
    static const int kMaxNestingDepth = 16;
    // Node records nested deeper than this, counting the records of the outer files, end the
    // read: each level is a frame of the reader on the stack.
    static const int kMaxNodeDepth = 256;

    ScnReader();
    ScnReader(NodeLoaderLibrary* library, ScnMemberVariableAssigner* memberVariableAssigner = nullptr,
              ScnSelectorResolver* selectorResolver = nullptr,
              NodeLoaderListener* nodeLoaderListener = nullptr);
    explicit ScnReader(ScnReader* parentReader);
    ~ScnReader() override;
    virtual bool init();

    // Entry points: the file's root node (not retained for the caller), or null.
    engine::Node* readNodeGraphFromFile(const char* fileName);
    engine::Node* readNodeGraphFromFile(const char* fileName, engine::Ref* owner);
    engine::Node* readNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                        const engine::Size& parentSize);
    engine::Node* readNodeGraphFromData(ScnData data, engine::Ref* owner, const engine::Size& parentSize);
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName);
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner);
    engine::Scene* createSceneWithNodeGraphFromFile(const char* fileName, engine::Ref* owner,
                                                    const engine::Size& parentSize);
    engine::Node* readFileWithCleanUp(bool cleanUp, ScnAnimationManagerMapPtr animationManagers);
    engine::Node* readNodeGraph(engine::Node* parent);
    engine::Node* readNodeGraph() { return readNodeGraph(nullptr); }
    void cleanUpNodeGraph(engine::Node* node);

    // The data to read, cursors at its first byte and bit.
    void setData(ScnData data) { _decoder = ScnDecoder(std::move(data)); }
    int getBytePosition() const { return _decoder.getBytePosition(); }

    // Primitives (ScnDecoder's); each advances the cursor past what it read.
    unsigned char readByte() { return _decoder.readByte(); }
    bool readBool() { return _decoder.readBool(); }
    int readIntWithSign(bool sign) { return _decoder.readIntWithSign(sign); }
    int readInt(bool sign) { return _decoder.readInt(sign); }
    bool getBit() { return _decoder.getBit(); }
    void alignBits() { _decoder.alignBits(); }
    float readFloat() { return _decoder.readFloat(); }
    std::string readUTF8() { return _decoder.readUTF8(); }
    // Valid for as long as the reader reads this file.
    const std::string& readCachedString() { return _stringCache[readStringIndex()]; }
    size_t readStringIndex() {
        int index = readIntWithSign(false);
        if (index < 0 || static_cast<size_t>(index) >= _stringCache.size()) failStringIndex(index);
        return static_cast<size_t>(index);
    }
    // An unsigned varint that counts entries still to come; ends the read when it cannot be right.
    int readCount(const char* what) { return _decoder.readCount(what); }
    size_t getBytesLeft() const { return _decoder.getBytesLeft(); }
    const std::vector<std::string>& getStringCache() const { return _stringCache; }
    // The image file the cached string names, through the texture cache; null for a name that
    // is no file (an atlas frame's) or an unreadable image. Each name is resolved once per read.
    engine::Texture2D* imageNamed(size_t index);
    // A frame of that whole image, or null as imageNamed; the sprites of a read share it (frames
    // are not changed once made).
    engine::SpriteFrame* imageFrameNamed(size_t index);
    // The sprite-frame cache's frame of that cached string's name, or null; found once per read.
    engine::SpriteFrame* atlasFrameNamed(size_t index);

    // Sections
    bool readHeader();
    bool readStringCache();
    bool readSequences();
    bool readCallbackKeyframesForSeq(ScnSequence* seq);
    bool readSoundKeyframesForSeq(ScnSequence* seq);
    ScnKeyframe* readKeyframe(PropertyType type);
    bool readJoints();

    // Runs a read step; a decoding failure is logged as one line and gives false.
    bool readGuarded(const std::function<void()>& step);
    // Ends the whole read; the entry point logs `what` with the byte position.
    [[noreturn]] void fail(const std::string& what) const { _decoder.fail(what); }

    engine::Ref* getOwner() const { return _owner; }
    ScnAnimationManager* getAnimationManager() const { return _animationManager; }
    void setAnimationManager(ScnAnimationManager* manager);
    ScnAnimationManagerMapPtr getAnimationManagers() const { return _animationManagers; }
    void setAnimationManagers(ScnAnimationManagerMapPtr managers) {
        _animationManagers = std::move(managers);
    }
    ScnMemberVariableAssigner* getScnMemberVariableAssigner() const { return _memberVariableAssigner; }
    ScnSelectorResolver* getScnSelectorResolver() const { return _selectorResolver; }
    NodeLoaderListener* getNodeLoaderListener() const { return _nodeLoaderListener; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _nodeLoaderLibrary; }
    // Whether a timeline animates that property of the node being read; false between records.
    bool isAnimatedProperty(const char* name) const {
        return !_animatedProps.empty() && isAnimatedPropertyOfList(name);  // most nodes have none
    }
    const std::set<std::string>& getLoadedSpriteSheet() const { return _loadedSpriteSheets; }
    const std::string& getScnRootPath() const { return _scnRootPath; }
    void setScnRootPath(const char* path) { _scnRootPath = path ? path : ""; }
    bool isJSControlled() const { return _jsControlled; }
    engine::Node* getNodeByRef(int ref) const;
    void setNodeRef(int ref, engine::Node* node) { _nodeRefs[ref] = node; }
    int getNestingDepth() const { return _nestingDepth; }

    // Lists kept for script-driven documents only; this game has none.
    void addOwnerOutletName(const std::string& name) { _ownerOutletNames.push_back(name); }
    void addOwnerOutletNode(engine::Node* node);
    void addOwnerCallbackName(const std::string& name) { _ownerCallbackNames.push_back(name); }
    void addOwnerCallbackNode(engine::Node* node);
    void addOwnerCallbackControlEvents(int eventType) { _ownerCallbackControlEvents.emplace_back(eventType); }
    void addDocumentCallbackName(const std::string& name) {
        _animationManager->addDocumentCallbackName(name);
    }
    void addDocumentCallbackNode(engine::Node* node) { _animationManager->addDocumentCallbackNode(node); }
    void addDocumentCallbackControlEvents(int eventType) {
        _animationManager->addDocumentCallbackControlEvents(eventType);
    }
    engine::ValueVector getOwnerOutletNames() const;
    engine::ValueVector getOwnerCallbackNames() const;
    engine::Vector<engine::Node*>& getOwnerOutletNodes() { return _ownerOutletNodes; }
    engine::Vector<engine::Node*>& getOwnerCallbackNodes() { return _ownerCallbackNodes; }
    engine::ValueVector& getOwnerCallbackControlEvents() { return _ownerCallbackControlEvents; }
    engine::Vector<engine::Node*>& getNodesWithAnimationManagers() { return _nodesWithAnimationManagers; }
    engine::Vector<ScnAnimationManager*>& getAnimationManagersForNodes() {
        return _animationManagersForNodes;
    }

    static bool endsWith(const std::string& text, const std::string& ending);
    static std::string lastPathComponent(const char* path);
    static std::string deletePathExtension(const char* path);
    static std::string toLowerCase(const char* text);

    static float getPTMRatio();
    static float getResolutionScale();
    static void setResolutionScale(float scale);
    static void setupSceneEditor(const char* resourceFolder, float ptmRatio);

protected:
    // The bytes of a file the lookup found; none for the empty path of one it did not.
    static ScnData dataAtPath(const std::string& fullPath);
    // A document's autoplay timeline starts as soon as the document has been read.
    void startAutoPlay();
    void need(size_t count) const { _decoder.need(count); }
    engine::Node* readFileBody(bool cleanUp, ScnAnimationManagerMapPtr animationManagers);
    void bindMember(engine::Node* node, int memberType, const std::string& memberName);
    void bindCustomProperties(engine::Node* node, NodeLoader* loader);
    void readAnimatedProperties(engine::Node* node);
    bool isAnimatedPropertyOfList(const char* name) const;
    // The library's loader for the class name at that index of the string cache, or null.
    NodeLoader* loaderForClass(size_t classIndex);
    // What a node's class is besides a node, found once per class.
    struct NodeKind {
        const std::type_info* type;
        bool placeholder;  // a ScnFile
        bool listener;     // a NodeLoaderListener
    };
    const NodeKind& kindOf(engine::Node* node);
    // The body of a node record; a body that cannot be made is logged and the record read on.
    void readPhysicsBody(engine::Node* node);
    void readJoint();
    // One joint property into the record's map.
    void parseProperties(engine::ValueMap& properties);
    void readPropertyPosition(const std::string& name, engine::ValueMap& properties);
    void forgetFailedRead();
    [[noreturn, gnu::noinline, gnu::cold]] void failStringIndex(int index) const;
    // Drops what the read looked up once per name.
    void forgetLookups();
    // Hands every member bound during the read a null node again, latest first.
    void dropBoundMembers();

    ScnDecoder _decoder;
    std::vector<std::string> _stringCache;
    std::set<std::string> _loadedSpriteSheets;
    engine::RefPtr<engine::Ref> _owner;
    engine::RefPtr<ScnAnimationManager> _animationManager;
    ScnAnimationManagerMapPtr _animationManagers;
    // Of the node being read; emptied after its record, keeping the room for the next.
    std::vector<std::string> _animatedProps;
    engine::RefPtr<NodeLoaderLibrary> _nodeLoaderLibrary;
    std::vector<NodeKind> _nodeKinds;
    // What the current read found for a cached string: its class's loader, or its image (or no
    // file at all).
    struct NameLookup {
        engine::RefPtr<NodeLoader> loader;
        engine::RefPtr<engine::Texture2D> image;
        bool noFile = false;
        engine::RefPtr<engine::SpriteFrame> atlasFrame;  // once found
        engine::RefPtr<engine::SpriteFrame> imageFrame;  // once made
    };
    // By string-cache index: 0 for a name not looked up yet, else its place in _lookups plus one.
    // Most strings of a file are texts that are never looked up.
    std::vector<uint32_t> _lookupSlots;
    std::vector<NameLookup> _lookups;
    NameLookup& lookup(size_t index);
    NodeLoaderListener* _nodeLoaderListener = nullptr;
    ScnMemberVariableAssigner* _memberVariableAssigner = nullptr;
    ScnSelectorResolver* _selectorResolver = nullptr;
    std::vector<std::string> _ownerOutletNames;
    engine::Vector<engine::Node*> _ownerOutletNodes;
    engine::Vector<engine::Node*> _nodesWithAnimationManagers;
    engine::Vector<ScnAnimationManager*> _animationManagersForNodes;
    std::vector<std::string> _ownerCallbackNames;
    engine::Vector<engine::Node*> _ownerCallbackNodes;
    engine::ValueVector _ownerCallbackControlEvents;
    std::string _scnRootPath;
    bool _jsControlled = false;
    std::map<int, engine::Node*> _nodeRefs;
    int _nestingDepth = 0;
    int _nodeDepth = 0;
    // A member some object took during the read; the target and the assigner live at least as
    // long as the read.
    struct BoundMember {
        engine::Ref* target;
        ScnMemberVariableAssigner* assigner;
        std::string name;
    };
    // Shared with the readers of nested files, whose members a failure of the outer read drops too.
    std::shared_ptr<std::vector<BoundMember>> _boundMembers = std::make_shared<std::vector<BoundMember>>();

    friend class NodeLoader;
};

// Bit numbers 1 to 32 separated by ";" -> mask; the default for an empty text.
int convertStringToMask(const std::string& text, int defaultValue);

}  // namespace scenefile
