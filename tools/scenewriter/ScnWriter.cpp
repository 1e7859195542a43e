/*
 * Turns a JSON scene description into the bytes of a scene file. The text is parsed, a Writer
 * walks the tree and fills a body buffer, and the magic, version and string cache are then put in
 * front of it. Patches, extra bytes and truncation that the description asks for are applied to
 * the finished bytes. A problem found on the way is thrown as an exception and reaches the caller
 * as false with an error text.
 */
#include "ScnWriter.h"

#include <jansson.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "scenefile/ScnFormat.h"

namespace scenewriter {

namespace {

using Bytes = std::vector<unsigned char>;
using scenefile::Layout;
using scenefile::Prim;

// Thrown from any depth of the walk and caught in compile(), so the writing methods need no error
// results.
struct BadDescription : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void bad(const std::string& what) { throw BadDescription(what); }

// Holds the state of one output file: the body so far and the strings it refers to. The calls must
// come in the order intern, document, finish. Body fields are written without keys, so the order
// of the calls below is the format itself; moving one shifts the meaning of what follows it.
class Writer {
public:
    // Used before document(), this gives the listed strings the lowest indexes, in order, even if
    // no part of the scene uses them. A repeated string keeps its first index.
    void intern(const std::string& s) { index(s); }

    // The whole file: the string cache comes first but is complete only once the body is written.
    Bytes finish(json_t* doc) const {
        Bytes out;
        // A "magic" entry replaces the usual bytes as it stands, whatever its length.
        json_t* magic = json_object_get(doc, "magic");
        if (magic) {
            writeRawTo(out, magic);
        } else {
            out.insert(out.end(), std::begin(scenefile::kScnMagic), std::end(scenefile::kScnMagic));
        }
        json_t* version = json_object_get(doc, "version");
        // The default applies only when the key is absent; jansson reads a value that is no
        // integer as 0.
        scenefile::writeBitInteger(out, version ? json_integer_value(version) : scenefile::kScnVersion, false);
        scenefile::writeVarint32(out, static_cast<uint32_t>(_strings.size()));
        // The position in this list is what ties a string to the indexes in the body, so the order
        // must not change.
        for (const auto& s : _strings)
            if (!scenefile::writeUTF8(out, s)) bad("string longer than 65535 bytes");
        out.insert(out.end(), _body.begin(), _body.end());
        return out;
    }

    // The sequence count comes before the two flags, and the sequences themselves after them.
    // Jansson gives size 0 and null for a missing array, so absent sequences and flags are written
    // as 0 and false.
    void document(json_t* doc) {
        json_t* sequences = json_object_get(doc, "sequences");
        uint(json_array_size(sequences));
        json_t* flags = json_object_get(doc, "flags");
        boolean(json_array_get(flags, 0));
        boolean(json_array_get(flags, 1));
        size_t i;
        json_t* seq;
        json_array_foreach(sequences, i, seq) sequence(seq);
        // An absent key is written as -1, which is why this needs the signed form.
        sint(intOr(doc, "autoplay", -1));

        json_t* root = json_object_get(doc, "root");
        // Without a root the body ends here, with no joint count either.
        if (!root) return;
        node(root);
        json_t* joints = json_object_get(doc, "joints");
        uint(json_array_size(joints));
        json_t* joint;
        json_array_foreach(joints, i, joint) {
            string(strOr(joint, "class", ""));
            json_t* props = json_object_get(joint, "properties");
            uint(json_array_size(props));
            size_t j;
            json_t* prop;
            json_array_foreach(props, j, prop) {
                int type = propertyType(prop);
                uint(static_cast<uint32_t>(type));
                string(strOr(prop, "name", ""));
                valueOrRaw(prop, &scenefile::jointLayout(type));
            }
        }
    }

private:
    // A missing duration or time is written as 0, because jansson returns 0 for the number of a
    // null value.
    void sequence(json_t* seq) {
        floating(json_object_get(seq, "duration"));
        string(strOr(seq, "name", ""));
        uint(static_cast<uint32_t>(intOr(seq, "id", 0)));
        sint(intOr(seq, "chained", -1));
        json_t* callbacks = json_object_get(seq, "callbacks");
        uint(json_array_size(callbacks));
        size_t i;
        json_t* k;
        json_array_foreach(callbacks, i, k) {
            floating(json_object_get(k, "time"));
            string(strOr(k, "selector", ""));
            uint(static_cast<uint32_t>(intOr(k, "target", 0)));
        }
        json_t* sounds = json_object_get(seq, "sounds");
        uint(json_array_size(sounds));
        json_array_foreach(sounds, i, k) {
            floating(json_object_get(k, "time"));
            string(strOr(k, "file", ""));
            floatOr(k, "pitch", 1.0);
            floatOr(k, "pan", 0.0);
            floatOr(k, "gain", 1.0);
        }
    }

    // Writes a node in full and then its children, depth first, so a parent precedes its subtree.
    // The recursion goes as deep as the scene is nested.
    void node(json_t* n) {
        string(strOr(n, "class", "SENode"));
        json_t* member = json_object_get(n, "member");
        int memberType = member ? static_cast<int>(intOr(member, "type", 0)) : 0;
        uint(static_cast<uint32_t>(memberType));
        // The name exists only after a non-zero type; a node without a member writes the single
        // value 0.
        if (memberType != 0) string(strOr(member, "name", ""));

        json_t* animated = json_object_get(n, "animated");
        uint(json_array_size(animated));
        size_t i;
        json_t* seq;
        json_array_foreach(animated, i, seq) {
            uint(static_cast<uint32_t>(intOr(seq, "sequence", 0)));
            json_t* props = json_object_get(seq, "properties");
            uint(json_array_size(props));
            size_t j;
            json_t* prop;
            json_array_foreach(props, j, prop) {
                int type = propertyType(prop);
                // Here the name precedes the type, the reverse of property() and of the joint
                // properties.
                string(strOr(prop, "name", ""));
                uint(static_cast<uint32_t>(type));
                json_t* keyframes = json_object_get(prop, "keyframes");
                uint(json_array_size(keyframes));
                size_t k;
                json_t* kf;
                // A keyframe does not store the type, yet needs it to choose the layout of its
                // value.
                json_array_foreach(keyframes, k, kf) keyframe(kf, type);
            }
        }
        uint(static_cast<uint32_t>(intOr(n, "ref", 0)));

        json_t* regular = json_object_get(n, "properties");
        json_t* extra = json_object_get(n, "extra");
        // Both counts precede both lists: 3 regular and 1 extra property are written as 3, 1 and
        // then four properties in a row.
        uint(json_array_size(regular));
        uint(json_array_size(extra));
        json_t* prop;
        json_array_foreach(regular, i, prop) property(prop);
        json_array_foreach(extra, i, prop) property(prop);

        json_t* b = json_object_get(n, "body");
        // A presence byte; the body's fields follow only after a 1.
        byte(b ? 1 : 0);
        if (b) body(b);

        json_t* children = json_object_get(n, "children");
        uint(json_array_size(children));
        json_t* child;
        json_array_foreach(children, i, child) node(child);
    }

    void keyframe(json_t* kf, int type) {
        floating(json_object_get(kf, "time"));
        int easing = static_cast<int>(intOr(kf, "easing", 1));
        uint(static_cast<uint32_t>(easing));
        // The option is written only for easings that have one. An extra number here would be
        // taken for the start of the value.
        if (scenefile::easingHasOption(easing)) floatOr(kf, "option", 0.0);
        valueOrRaw(kf, scenefile::keyframeLayout(type));
    }

    void property(json_t* prop) {
        int type = propertyType(prop);
        uint(static_cast<uint32_t>(type));
        string(strOr(prop, "name", ""));
        valueOrRaw(prop, scenefile::propertyLayout(type));
    }

    // The shape decides the geometry after the radius: 0 writes polygons, 1 writes a centre, any
    // other number writes neither. The fields after that are common to all shapes.
    void body(json_t* b) {
        int shape = static_cast<int>(intOr(b, "shape", 0));
        uint(static_cast<uint32_t>(shape));
        floatOr(b, "radius", 0.0);
        if (shape == 0) {
            json_t* polygons = json_object_get(b, "polygons");
            uint(json_array_size(polygons));
            size_t i;
            json_t* poly;
            json_array_foreach(polygons, i, poly) {
                // Each polygon carries its own point count, so a triangle is 3 followed by six
                // floats.
                uint(json_array_size(poly));
                size_t j;
                json_t* pt;
                json_array_foreach(poly, j, pt) {
                    floating(json_array_get(pt, 0));
                    floating(json_array_get(pt, 1));
                }
            }
        } else if (shape == 1) {
            json_t* c = json_object_get(b, "center");
            floating(json_array_get(c, 0));
            floating(json_array_get(c, 1));
        }
        boolean(json_object_get(b, "dynamic"));
        boolean(json_object_get(b, "gravity"));
        boolean(json_object_get(b, "rotation"));
        floatOr(b, "density", 1.0);
        floatOr(b, "friction", 0.0);
        floatOr(b, "elasticity", 0.0);
        string(strOr(b, "category", ""));
        string(strOr(b, "contact", ""));
        string(strOr(b, "collision", ""));
    }

    // A value in the layout of its type, or raw bytes; a type without a layout writes only raw.
    void valueOrRaw(json_t* holder, const Layout* layout) {
        // Raw bytes win over a value and are not checked against the layout, so they may be longer
        // or shorter than the type implies.
        if (json_t* raw = json_object_get(holder, "raw")) {
            writeRawTo(_body, raw);
            return;
        }
        if (!layout || layout->empty()) return;
        json_t* value = json_object_get(holder, "value");
        if (!value) bad("value missing");
        // A layout of one element takes a bare value as well as an array of one. Longer layouts
        // need an array of the exact size: for two floats [10, 20] is accepted, while [10] stops
        // with "value needs 2 elements".
        if (layout->size() == 1 && !json_is_array(value)) {
            prim((*layout)[0], value);
            return;
        }
        if (!json_is_array(value) || json_array_size(value) != layout->size())
            bad("value needs " + std::to_string(layout->size()) + " elements");
        for (size_t i = 0; i < layout->size(); ++i) prim((*layout)[i], json_array_get(value, i));
    }

    // Bytes and strings are checked here. The other kinds rely on jansson's getters, which give 0
    // for a value of another type.
    void prim(Prim p, json_t* v) {
        switch (p) {
            case Prim::Byte: {
                json_int_t b = json_integer_value(v);
                if (!json_is_integer(v) || b < 0 || b > 255) bad("byte out of range");
                byte(static_cast<unsigned char>(b));
                break;
            }
            case Prim::Bool:
                boolean(v);
                break;
            case Prim::UInt:
                uint(static_cast<uint32_t>(json_integer_value(v)));
                break;
            case Prim::SInt:
                sint(static_cast<int32_t>(json_integer_value(v)));
                break;
            case Prim::Float:
                floating(v);
                break;
            case Prim::String:
                if (!json_is_string(v)) bad("string expected");
                string(json_string_value(v));
                break;
        }
    }

    // A string gives its UTF-8 bytes, an array one byte per number. Bytes that are not valid
    // UTF-8, such as a lone 0xFF, need the array form. The target is a parameter because finish()
    // writes the magic to its own buffer, not to _body.
    static void writeRawTo(Bytes& out, json_t* raw) {
        if (json_is_string(raw)) {
            const char* s = json_string_value(raw);
            out.insert(out.end(), s, s + json_string_length(raw));
            return;
        }
        size_t i;
        json_t* b;
        json_array_foreach(raw, i, b) out.push_back(static_cast<unsigned char>(json_integer_value(b)));
    }

    // A numeric type passes through unchecked, so a description can use a number that has no name.
    // An unknown name ends the compilation.
    static int propertyType(json_t* prop) {
        json_t* t = json_object_get(prop, "type");
        if (json_is_integer(t)) return static_cast<int>(json_integer_value(t));
        int type = scenefile::propertyTypeFromName(json_string_value(t) ? json_string_value(t) : "");
        if (type < 0) bad(std::string("unknown property type ") + (json_string_value(t) ? json_string_value(t) : "?"));
        return type;
    }

    // The fallback also covers a value of the wrong type, here and in strOr and floatOr.
    static json_int_t intOr(json_t* o, const char* key, json_int_t fallback) {
        json_t* v = json_object_get(o, key);
        return json_is_integer(v) ? json_integer_value(v) : fallback;
    }
    static std::string strOr(json_t* o, const char* key, const char* fallback) {
        json_t* v = json_object_get(o, key);
        return json_is_string(v) ? json_string_value(v) : fallback;
    }
    void floatOr(json_t* o, const char* key, double fallback) {
        json_t* v = json_object_get(o, key);
        scenefile::writeCompactFloat(_body, static_cast<float>(json_is_number(v) ? json_number_value(v) : fallback));
    }

    void byte(unsigned char b) { _body.push_back(b); }
    // True and non-zero integers give 1; everything else, a missing value included, gives 0.
    void boolean(json_t* v) { byte(json_is_true(v) || (json_is_integer(v) && json_integer_value(v) != 0) ? 1 : 0); }
    void uint(uint32_t v) { scenefile::writeVarint32(_body, v); }
    void uint(size_t v) { uint(static_cast<uint32_t>(v)); }
    void sint(int32_t v) { scenefile::writeVarint32(_body, scenefile::zigZagEncode(v)); }
    void sint(json_int_t v) { sint(static_cast<int32_t>(v)); }
    void floating(json_t* v) { scenefile::writeCompactFloat(_body, static_cast<float>(json_number_value(v))); }
    // Only the index goes into the body; the text waits in _strings for finish().
    void string(const std::string& s) { uint(index(s)); }

    // Returns the index of a known string or appends a new one, so "a", "b", "a" give 0, 1, 0 and
    // two cache entries. _strings and _indexes must grow together, since the next index is the
    // size of the list.
    uint32_t index(const std::string& s) {
        auto it = _indexes.find(s);
        if (it != _indexes.end()) return it->second;
        auto i = static_cast<uint32_t>(_strings.size());
        _strings.push_back(s);
        _indexes.emplace(s, i);
        return i;
    }

    Bytes _body;
    std::vector<std::string> _strings;
    std::unordered_map<std::string, uint32_t> _indexes;
};

// Patches come first, then the appended bytes, then the cut, and the order shows in the result.
// Offsets count from the start of the file, header included, and cannot reach appended bytes. A
// 100-byte file with 4 bytes appended and truncate 102 keeps two of the four. A truncate at or
// above the current size changes nothing.
void damage(json_t* doc, Bytes& out) {
    size_t i;
    json_t* p;
    json_array_foreach(json_object_get(doc, "patch"), i, p) {
        auto at = static_cast<size_t>(json_integer_value(json_object_get(p, "at")));
        size_t j;
        json_t* b;
        json_array_foreach(json_object_get(p, "bytes"), j, b) {
            if (at + j >= out.size()) bad("patch beyond the end of the file");
            out[at + j] = static_cast<unsigned char>(json_integer_value(b));
        }
    }
    json_array_foreach(json_object_get(doc, "append"), i, p) out.push_back(static_cast<unsigned char>(json_integer_value(p)));
    json_t* truncate = json_object_get(doc, "truncate");
    if (json_is_integer(truncate) && static_cast<size_t>(json_integer_value(truncate)) < out.size())
        out.resize(static_cast<size_t>(json_integer_value(truncate)));
}

}  // namespace

// The output is meaningful only when this returns true: a patch that fails leaves the bytes built
// so far in it.
bool compile(const std::string& json, std::vector<unsigned char>& out, std::string& error) {
    json_error_t jerr;
    // The pointer frees the tree on each way out, exceptions included. The values fetched from it
    // are borrowed and live only as long as it does.
    std::unique_ptr<json_t, decltype(&json_decref)> doc(json_loads(json.c_str(), 0, &jerr), json_decref);
    if (!doc) {
        error = "line " + std::to_string(jerr.line) + ": " + jerr.text;
        return false;
    }
    // The parser accepts an array at the top level too, so this has to be checked separately.
    if (!json_is_object(doc.get())) {
        error = "the description must be an object";
        return false;
    }
    try {
        Writer w;
        size_t i;
        json_t* s;
        json_array_foreach(json_object_get(doc.get(), "strings"), i, s) w.intern(json_string_value(s) ? json_string_value(s) : "");
        w.document(doc.get());
        out = w.finish(doc.get());
        damage(doc.get(), out);
    } catch (const BadDescription& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool compileFile(const std::string& inputPath, const std::string& outputPath, std::string& error) {
    std::ifstream in(inputPath, std::ios::binary);
    if (!in) {
        error = "cannot open " + inputPath;
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> bytes;
    if (!compile(text, bytes, error)) {
        error = inputPath + ": " + error;
        return false;
    }
    // Opening empties an existing file, so it waits until the compilation has succeeded; a bad
    // description leaves the old output in place.
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open, since writing to a failed stream leaves it failed.
    if (!out) {
        error = "cannot write " + outputPath;
        return false;
    }
    return true;
}

}  // namespace scenewriter
