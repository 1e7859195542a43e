#include "engine/io/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

using tinyxml2::XMLElement;

std::string trimmed(const char* text) {
    std::string s = text ? text : "";
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

bool parseElement(const XMLElement* e, Value& out, std::string& error);

bool parseInteger(const XMLElement* e, Value& out, std::string& error) {
    std::string text = trimmed(e->GetText());
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE) {
        error = "bad integer '" + text + "' on line " + std::to_string(e->GetLineNum());
        return false;
    }
    // Our values hold 32-bit integers; a wider one keeps its magnitude as a real.
    if (v < INT_MIN || v > INT_MAX)
        out = Value(static_cast<double>(v));
    else
        out = Value(static_cast<int>(v));
    return true;
}

bool parseReal(const XMLElement* e, Value& out, std::string& error) {
    std::string text = trimmed(e->GetText());
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        error = "bad real '" + text + "' on line " + std::to_string(e->GetLineNum());
        return false;
    }
    out = Value(v);
    return true;
}

bool parseArray(const XMLElement* e, Value& out, std::string& error) {
    ValueVector items;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        Value item;
        if (!parseElement(c, item, error)) return false;
        items.push_back(std::move(item));
    }
    out = Value(std::move(items));
    return true;
}

bool parseDict(const XMLElement* e, Value& out, std::string& error) {
    ValueMap map;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (std::strcmp(c->Name(), "key") != 0) {
            error =
                std::string("<") + c->Name() + "> without a key on line " + std::to_string(c->GetLineNum());
            return false;
        }
        const XMLElement* valueElement = c->NextSiblingElement();
        if (!valueElement || std::strcmp(valueElement->Name(), "key") == 0) {
            error = "key without a value on line " + std::to_string(c->GetLineNum());
            return false;
        }
        Value v;
        if (!parseElement(valueElement, v, error)) return false;
        map[c->GetText() ? c->GetText() : ""] = std::move(v);
        c = valueElement;
    }
    out = Value(std::move(map));
    return true;
}

bool parseElement(const XMLElement* e, Value& out, std::string& error) {
    const char* name = e->Name();
    if (!std::strcmp(name, "dict")) return parseDict(e, out, error);
    if (!std::strcmp(name, "array")) return parseArray(e, out, error);
    if (!std::strcmp(name, "integer")) return parseInteger(e, out, error);
    if (!std::strcmp(name, "real")) return parseReal(e, out, error);
    if (!std::strcmp(name, "true")) return out = Value(true), true;
    if (!std::strcmp(name, "false")) return out = Value(false), true;
    if (!std::strcmp(name, "string") || !std::strcmp(name, "date") || !std::strcmp(name, "data")) {
        out = Value(e->GetText() ? e->GetText() : "");
        return true;
    }
    error = std::string("unknown element <") + name + "> on line " + std::to_string(e->GetLineNum());
    return false;
}

// XML readers drop text that is only white space (the reader counts vertical tab and form feed as
// such too) and turn a CR into a LF; those go out as character references so the text reads back
// as it was.
std::string escapedText(const std::string& text) {
    const bool blank = text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                if (blank) {
                    out += "&#" + std::to_string(static_cast<int>(c)) + ";";
                } else {
                    out += c;
                }
        }
    }
    return out;
}

class Printer : public tinyxml2::XMLPrinter {
public:
    void pushEscapedText(const std::string& escaped) {
        PushText("");  // closes the opening tag
        Write(escaped.data(), escaped.size());
    }
};

void writeLeaf(Printer& p, const char* element, const std::string& text) {
    p.OpenElement(element);
    p.pushEscapedText(escapedText(text));
    p.CloseElement();
}

void writeElement(Printer& p, const Value& v) {
    switch (v.getType()) {
        case Value::Type::BOOLEAN:
            p.OpenElement(v.asBool() ? "true" : "false");
            p.CloseElement();
            break;
        case Value::Type::BYTE:
        case Value::Type::INTEGER:
            writeLeaf(p, "integer", v.asString());
            break;
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE:
            writeLeaf(p, "real", v.asString());
            break;
        case Value::Type::VECTOR:
            p.OpenElement("array");
            for (const auto& item : v.asValueVector()) writeElement(p, item);
            p.CloseElement();
            break;
        case Value::Type::MAP: {
            std::vector<const ValueMap::value_type*> entries;
            for (const auto& kv : v.asValueMap()) entries.push_back(&kv);
            std::sort(entries.begin(), entries.end(),
                      [](const auto* a, const auto* b) { return a->first < b->first; });
            p.OpenElement("dict");
            for (const auto* kv : entries) {
                if (kv->second.isNull()) continue;
                writeLeaf(p, "key", kv->first);
                writeElement(p, kv->second);
            }
            p.CloseElement();
            break;
        }
        case Value::Type::INT_KEY_MAP: {
            ValueMap asText;
            for (const auto& kv : v.asIntKeyMap()) asText[std::to_string(kv.first)] = kv.second;
            writeElement(p, Value(std::move(asText)));
            break;
        }
        case Value::Type::STRING:
        case Value::Type::NONE:
            writeLeaf(p, "string", v.asString());
            break;
    }
}

}  // namespace

bool parsePropertyList(const char* data, size_t size, Value& out, std::string& error) {
    out = Value();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorStr() ? doc.ErrorStr() : "not XML";
        return false;
    }
    const XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0) {
        error = "the root element is not <plist>";
        return false;
    }
    const XMLElement* top = root->FirstChildElement();
    if (!top) {
        error = "<plist> holds no value";
        return false;
    }
    if (top->NextSiblingElement()) {
        error = "<plist> holds more than one value";
        return false;
    }
    Value v;
    if (!parseElement(top, v, error)) return false;
    out = std::move(v);
    return true;
}

std::string writePropertyList(const Value& root) {
    Printer p;
    p.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    p.OpenElement("plist");
    p.PushAttribute("version", "1.0");
    writeElement(p, root);
    p.CloseElement();
    return std::string(p.CStr(), p.CStrSize() > 0 ? p.CStrSize() - 1 : 0);
}

}  // namespace engine
