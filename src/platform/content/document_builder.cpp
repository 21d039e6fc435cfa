/*
 * Turns a parsed JSON document into a tree of screen objects and components, reporting problems by
 * file and pointer and carrying on with the rest. Objects are built depth first: BuildObject
 * creates the object, ReadObjectKeys fills it, and its children come back through BuildObject. An
 * include gets a builder of its own for the template, which shares the error list and the load's
 * object count with the includer. References between objects are only collected while building, so
 * whoever starts a builder must call ResolveReferences on the finished root.
 */
#include "platform/content/document_builder.h"

#include <set>

#include "platform/content/component_registry.h"
#include "platform/content/content_library.h"
#include "platform/content/field_codecs.h"
#include "platform/content/renamed_names.h"
#include "platform/content/scene_file.h"
#include "platform/core/screen_object.h"

namespace platform {
namespace {

const std::set<std::string, std::less<>> kObjectKeys = {"name", "active",     "transform",
                                                        "rect", "components", "children"};
const std::set<std::string, std::less<>> kIncludeKeys = {"include", "name", "active",  "transform",
                                                         "rect",    "set",  "children"};

// The component an object's "rect" key fills.
constexpr std::string_view kRectType = "LayoutRect";

// A field the type does not have; an earlier name of one is answered with the name now.
// Whether the replacement names, first, a field the type has: an earlier name of another
// type's field (the old drawing-order name on an Image) is no hint for this one.
bool FirstNamedFieldIsOn(const ComponentTypeInfo& info, std::string_view now) {
  // The text must open with a quoted name, as the search starts past its first character. For
  // "width" and "height" the closing quote is at 6, so substr(1, 5) looks up width; text with no
  // second quote gives false.
  const std::size_t end = now.find('"', 1);
  return now.size() > 1 && end != std::string_view::npos &&
         info.FindField(now.substr(1, end - 1)) != nullptr;
}

std::string UnknownField(const ComponentTypeInfo& info, const std::string& key) {
  const bool rect = info.name == kRectType;
  const std::string_view now = rect ? RectKeyNow(key) : FieldNow(key);
  if (now.empty() || (!rect && !FirstNamedFieldIsOn(info, now))) {
    return info.name + " has no field " + Quoted(key);
  }
  return (rect ? std::string("rect key ") : info.name + " field ") + Quoted(key) + " is now " +
         std::string(now);
}

// One level deeper while it lives.
class Deeper {
 public:
  // Raises the caller's counter itself and keeps a reference to it, so leaving the scope by any
  // return lowers it again. A copy would lower it twice, hence the deleted copying.
  explicit Deeper(int& depth) : depth_(++depth) {}
  ~Deeper() { --depth_; }
  Deeper(const Deeper&) = delete;
  Deeper& operator=(const Deeper&) = delete;

 private:
  int& depth_;
};

}  // namespace

DocumentBuilder::DocumentBuilder(std::string file, ContentErrors& errors)
    : file_(std::move(file)), errors_(errors), load_(ownLoad_) {}

// Starts from the includer's depth, so nesting is measured across files: a template included at
// depth 5 builds its root at 5. From then on the two depths change apart, while the object count
// stays common. The includer must outlive this builder, as the include chain is walked through the
// pointer.
DocumentBuilder::DocumentBuilder(std::string file, DocumentBuilder& includer)
    : file_(std::move(file)),
      errors_(includer.errors_),
      includer_(&includer),
      load_(includer.load_),
      depth_(includer.depth_) {}

void DocumentBuilder::Error(const std::string& pointer, std::string message) {
  errors_.Add(file_, pointer, std::move(message));
}

void DocumentBuilder::Warning(const std::string& pointer, std::string message) {
  errors_.Warn(file_, pointer, std::move(message));
}

std::string DocumentBuilder::IncludeChainText() const {
  return includer_ ? includer_->IncludeChainText() + " > " + file_ : file_;
}

std::string DocumentBuilder::IncludeChainNote() const {
  return includer_ ? "; the includes run " + IncludeChainText() : "";
}

// Compares plain text, so the caller must pass a normalised path, as AssetPath returns. Asking the
// whole chain catches indirect loops too: a includes b, b includes a.
bool DocumentBuilder::InIncludeChain(const std::string& file) const {
  return file == file_ || (includer_ && includer_->InIncludeChain(file));
}

// Whether one more object may be built at the current depth; says why not, once per load for
// the count.
bool DocumentBuilder::WithinLimits(const std::string& pointer) {
  // Once the count is exceeded, each further object is refused silently, which ends the expansion
  // without an error per object. Counting comes before the depth test, so an object refused for
  // its depth still counts.
  if (load_.tooMany) return false;
  if (++load_.objects > kMaxObjectsPerLoad) {
    load_.tooMany = true;
    Error(pointer, "expands to more than " + std::to_string(kMaxObjectsPerLoad) + " objects" +
                       IncludeChainNote());
    return false;
  }
  if (depth_ >= kMaxObjectDepth) {
    Error(pointer, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels" +
                       IncludeChainNote());
    return false;
  }
  return true;
}

ScreenObject* DocumentBuilder::BuildObject(const Json& node, const std::string& pointer,
                                           ScreenObject& parent) {
  if (!node.is_object()) {
    Error(pointer, "expected an object, found " + JsonKind(node));
    return nullptr;
  }
  // An include node is not counted or tested for depth here: the template's root it stands for
  // goes through this method again in the template's builder. Counting both would charge one
  // object twice.
  if (node.contains("include")) return BuildInclude(node, pointer, parent);
  if (!WithinLimits(pointer)) return nullptr;
  const Deeper deeper(depth_);
  for (const auto& [key, value] : node.items()) {
    if (!kObjectKeys.contains(key)) Error(JsonPointer(pointer, key), "unknown key " + Quoted(key));
  }
  const auto name = node.find("name");
  if (name == node.end() || !name->is_string()) {
    Error(JsonPointer(pointer, "name"), "expected the object's name as a string");
  }
  ScreenObject& object =
      parent.CreateChild(name != node.end() && name->is_string() ? name->get<std::string>() : "");
  ReadObjectKeys(node, pointer, object);
  return &object;
}

void DocumentBuilder::ReadObjectKeys(const Json& node, const std::string& pointer,
                                     ScreenObject& object) {
  // BuildObject has already named its new child, but an include comes here with the template's
  // root, whose name is replaced only if the include gives one.
  if (auto name = node.find("name"); name != node.end() && name->is_string()) {
    object.SetName(name->get<std::string>());
  }
  ReadTransform(node, pointer, object);
  if (auto rect = node.find("rect"); rect != node.end())
    ReadRect(*rect, JsonPointer(pointer, "rect"), object);
  if (auto components = node.find("components"); components != node.end()) {
    const std::string listPointer = JsonPointer(pointer, "components");
    if (!components->is_array()) Error(listPointer, "expected a list of components");
    for (std::size_t i = 0; components->is_array() && i < components->size(); ++i) {
      ReadComponent((*components)[i], JsonPointer(listPointer, i), object);
    }
  }
  ReadChildren(node, pointer, object);
  if (auto active = node.find("active"); active != node.end()) {
    if (active->is_boolean()) {
      object.SetActiveFlag(active->get<bool>());
    } else {
      Error(JsonPointer(pointer, "active"), "expected true or false, found " + JsonKind(*active));
    }
  }
}

void DocumentBuilder::ReadTransform(const Json& node, const std::string& pointer,
                                    ScreenObject& object) {
  auto transform = node.find("transform");
  if (transform == node.end()) return;
  const std::string at = JsonPointer(pointer, "transform");
  if (!transform->is_object()) {
    Error(at, "expected an object with position, rotation and scale");
    return;
  }
  Transform& placement = object.transform();
  for (const auto& [key, value] : transform->items()) {
    FieldContext context{*this, JsonPointer(at, key)};
    // Scale starts from the present value, so whatever the codec leaves unwritten is kept;
    // position and rotation start from zero. Only the keys given are set, so an include that moves
    // a template leaves its scale alone. Rotation 90 becomes (0, 0, 90) and scale 2 becomes (2, 2,
    // 2).
    Vec3 v = key == "scale" ? placement.localScale() : Vec3{};
    if (key == "rotation" && value.is_number()) {
      v.z = value.get<float>();  // a lone number turns in the screen's plane
    } else if (key == "scale" && value.is_number()) {
      v = Vec3{1, 1, 1} * value.get<float>();
    } else if (key == "position" || key == "rotation" || key == "scale") {
      FieldCodec<Vec3>::Read(value, v, context);
    } else {
      Error(context.pointer, "unknown key " + Quoted(key));
      continue;
    }
    if (key == "position") placement.SetLocalPosition(v);
    if (key == "rotation") placement.SetLocalRotationDegrees(v);
    if (key == "scale") placement.SetLocalScale(v);
  }
}

void DocumentBuilder::ReadComponent(const Json& node, const std::string& pointer,
                                    ScreenObject& object) {
  const auto type = node.is_object() ? node.find("type") : node.end();
  if (type == node.end() || !type->is_string()) {
    Error(pointer, "expected a component with a \"type\"");
    return;
  }
  const ComponentTypeInfo* info = ComponentRegistry::Get().Find(type->get<std::string>());
  if (!info) {
    Error(JsonPointer(pointer, "type"), UnknownComponentType(type->get<std::string>()));
    return;
  }
  ReadFields(node, pointer, *info, info->add(object));
}

void DocumentBuilder::ReadRect(const Json& node, const std::string& pointer, ScreenObject& object) {
  const ComponentTypeInfo* info = ComponentRegistry::Get().Find(kRectType);
  if (!node.is_object() || !info) {
    Error(pointer, "expected an object of layout rectangle values");
    return;
  }
  // An include's rect is read onto a template root that may already have this component; reusing
  // it changes only the keys given.
  Component* rect = info->findOn(object);
  ReadFields(node, pointer, *info, rect ? *rect : info->add(object));
}

void DocumentBuilder::ReadFields(const Json& node, const std::string& pointer,
                                 const ComponentTypeInfo& info, Component& component) {
  for (const auto& [key, value] : node.items()) {
    if (key == "type") continue;
    FieldContext context{*this, JsonPointer(pointer, key)};
    // The type's own fields are asked first, so a type with a field called enabled handles that
    // key itself; otherwise a boolean there switches the component on or off.
    if (const FieldInfo* field = info.FindField(key)) {
      field->read(component, value, context);
    } else if (key == "enabled" && value.is_boolean()) {
      component.SetEnabled(value.get<bool>());
    } else {
      Error(context.pointer, UnknownField(info, key));
    }
  }
  // Must follow the loop, because the check reads the component's values rather than the JSON: a
  // scene field absent from the JSON is still checked by its default.
  CheckSceneFields(info, component, node, pointer);
}

// The scenes a component loads by itself, as authored or as its defaults name them.
void DocumentBuilder::CheckSceneFields(const ComponentTypeInfo& info, const Component& component,
                                       const Json& node, const std::string& pointer) {
  for (const SceneFieldInfo& field : info.sceneFields) {
    const std::string at = node.contains(field.name) ? JsonPointer(pointer, field.name) : pointer;
    const std::string scene = field.value(component);
    if (scene.empty()) {
      Error(at, info.name + " names no scene in " + Quoted(field.name));
    } else {
      CheckSceneNamed(scene, at, SceneLoad::ByItself);
    }
  }
}

void DocumentBuilder::ReadChildren(const Json& node, const std::string& pointer,
                                   ScreenObject& object) {
  auto children = node.find("children");
  if (children == node.end()) return;
  const std::string listPointer = JsonPointer(pointer, "children");
  if (!children->is_array()) {
    Error(listPointer, "expected a list of objects");
    return;
  }
  for (std::size_t i = 0; i < children->size(); ++i) {
    BuildObject((*children)[i], JsonPointer(listPointer, i), object);
  }
}

ScreenObject* DocumentBuilder::BuildInclude(const Json& node, const std::string& pointer,
                                            ScreenObject& parent) {
  for (const auto& [key, value] : node.items()) {
    if (!kIncludeKeys.contains(key)) Error(JsonPointer(pointer, key), "unknown key " + Quoted(key));
  }
  const std::string at = JsonPointer(pointer, "include");
  const Json& include = node["include"];
  if (!include.is_string()) {
    Error(at, "expected a template path");
    return nullptr;
  }
  std::optional<std::string> path = AssetPath(include.get<std::string>(), at);
  if (!path) return nullptr;
  if (InIncludeChain(*path)) {
    Error(at, "template " + Quoted(*path) + " includes itself");
    return nullptr;
  }
  const Json* templateJson = ContentLibrary::Document(*path, errors_);
  if (!templateJson) return nullptr;
  DocumentBuilder templateBuild(*path, *this);
  ScreenObject* instance = templateBuild.BuildObject(*templateJson, "", parent);
  if (!instance) return nullptr;
  // The template's references are bound before the include's keys and overrides are applied, so
  // its paths are looked up from its own root, among the objects as the template names them.
  // Renames or children from the include cannot change what they find.
  templateBuild.ResolveReferences(*instance);
  const Deeper deeper(depth_);  // the include's own children sit below the template's root
  ReadObjectKeys(node, pointer, *instance);
  // Applied last, so a set entry wins over what the template or the include's rect gave the same
  // field. References deferred by its fields belong to this builder and are looked up from the
  // root of the including document.
  ApplyOverrides(node, pointer, *instance);
  return instance;
}

void DocumentBuilder::ApplyOverrides(const Json& node, const std::string& pointer,
                                     ScreenObject& instance) {
  auto overrides = node.find("set");
  if (overrides == node.end()) return;
  const std::string at = JsonPointer(pointer, "set");
  if (!overrides->is_object()) {
    Error(at, "expected an object of paths to component fields");
    return;
  }
  for (const auto& [path, components] : overrides->items()) {
    const std::string pathPointer = JsonPointer(at, path);
    ScreenObject* target = path == "." ? &instance : instance.Find(path);
    if (!target || !components.is_object()) {
      Error(pathPointer, target ? "expected an object of component types"
                                : "no object at " + Quoted(path) + " in the template");
      continue;
    }
    for (const auto& [typeName, fields] : components.items()) {
      const std::string typePointer = JsonPointer(pathPointer, typeName);
      const ComponentTypeInfo* info = ComponentRegistry::Get().Find(typeName);
      if (!info || !fields.is_object()) {
        Error(typePointer, info ? "expected an object of fields" : UnknownComponentType(typeName));
        continue;
      }
      // A component the template does not have there is added, so one template serves many.
      Component* found = info->findOn(*target);
      // Fields not listed keep the template's values when the component was found, and the type's
      // defaults when it was just added.
      Component* component = found ? found : &info->add(*target);
      ReadFields(fields, typePointer, *info, *component);
    }
  }
}

// Fields are read while the tree is still growing, so the object named may not exist yet. The
// pointer is kept to place the error if the path leads nowhere.
void DocumentBuilder::DeferReference(std::string path, std::string pointer,
                                     std::function<void(ScreenObject&)> bind) {
  deferred_.push_back({std::move(path), std::move(pointer), std::move(bind)});
}

void DocumentBuilder::ResolveReferences(ScreenObject& root) {
  // Binding one reference may defer another (a listener's object argument), so drain.
  while (!deferred_.empty()) {
    // The list is moved out first because bind may append to deferred_, which would invalidate a
    // loop over it. A moved-from vector has no promised content, so the clear makes sure it starts
    // empty; new entries wait for the next round.
    const std::vector<Deferred> batch = std::move(deferred_);
    deferred_.clear();
    for (const Deferred& reference : batch) {
      ScreenObject* target = reference.path == "." ? &root : root.Find(reference.path);
      if (target) {
        reference.bind(*target);
      } else {
        Error(reference.pointer, "no object at " + Quoted(reference.path));
      }
    }
  }
}

std::optional<std::string> DocumentBuilder::AssetPath(std::string_view assetPath,
                                                      const std::string& pointer) {
  // The tests go from text to link to disk, so the message gives the first reason that applies.
  // The normalised path is returned, so "templates/./a.json" and "templates/a.json" share one
  // cached document and one name in the include chain.
  const ContentFolder::Place& place = ContentLibrary::Folder().Find(assetPath);
  if (!place.normal) {
    Error(pointer, Quoted(assetPath) + " leaves the content folder");
    return std::nullopt;
  }
  if (!place.file) {
    Error(pointer, Quoted(*place.normal) + " leads out of the content folder through a link");
    return std::nullopt;
  }
  if (!place.regularFile) {
    Error(pointer, "missing asset " + Quoted(*place.normal));
    return std::nullopt;
  }
  return place.normal;
}

void DocumentBuilder::CheckSceneNamed(const std::string& sceneName, const std::string& pointer,
                                      SceneLoad load) {
  const std::string file = SceneFilePath(sceneName);
  if (ContentLibrary::Folder().Exists(file)) return;
  // A missing file is an error only for a scene loaded without being asked for; otherwise it is a
  // warning, which leaves the error list empty if nothing else is wrong.
  if (load == SceneLoad::ByItself) {
    Error(pointer, "the game loads scene " + Quoted(sceneName) + ", which has no file " + file);
  } else {
    Warning(pointer, "scene " + Quoted(sceneName) + " has no file " + file +
                         "; the game refuses to load it");
  }
}

}  // namespace platform
