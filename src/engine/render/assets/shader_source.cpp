#include "engine/render/assets/shader_source.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Compilers disagree on reporting a line's file number, so the line number carries both.
constexpr int kLinesPerFile = 2000;

/// What is wrong with a line, before its place is added.
struct LineFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T Choose(const std::string& word, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    throw LineFault(fmt::format("unknown word '{}'", word));
}

bool ParseSwitch(const std::string& word) {
    return Choose<bool>(word, {{"on", true}, {"off", false}});
}

template <class Number>
Number ParseNumber(const std::string& word) {
    std::istringstream stream(word);
    Number number{};
    // Reading must also reach the end of the word: "2x" yields 2 but stops at the x, and "1.5"
    // read as an int stops at the point, so both are refused.
    if (!(stream >> number) || !stream.eof()) {
        throw LineFault(fmt::format("'{}' is not a number", word));
    }
    return number;
}

int ParseQueue(const std::string& word) {
    const std::size_t sign = word.find_first_of("+-");
    const int base = Choose<int>(word.substr(0, sign), {{"background", RenderQueue::kBackground},
                                                        {"opaque", RenderQueue::kOpaque},
                                                        {"cutout", RenderQueue::kCutout},
                                                        {"transparent", RenderQueue::kTransparent},
                                                        {"overlay", RenderQueue::kOverlay}});
    return sign == std::string::npos ? base : base + ParseNumber<int>(word.substr(sign));
}

std::string Quoted(const std::string& line) {
    const std::size_t open = line.find('"');
    // Without an opening quote `open` is npos, and `open + 1` wraps to 0; this search then finds
    // nothing either, so the one test below covers both quotes.
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) throw LineFault("a name in quotes is missing");
    return line.substr(open + 1, close - open - 1);
}

void ParseDefault(ShaderProperty& property, const std::string& text) {
    std::istringstream words(text);
    std::string word;
    if (property.components == 0) {
        words >> word;
        property.defaultTexture = Choose<PlainTexture>(word, {{"white", PlainTexture::White},
                                                              {"black", PlainTexture::Black},
                                                              {"clear", PlainTexture::Clear},
                                                              {"grey", PlainTexture::Grey},
                                                              {"normal", PlainTexture::Normal}});
        return;
    }
    for (int i = 0; i < property.components; ++i) {
        if (!(words >> property.defaultValue[static_cast<std::size_t>(i)])) {
            throw LineFault(fmt::format("the default needs {} numbers", property.components));
        }
    }
}

// Keeps the last two words before the semicolon, so qualifiers in front do no harm: `uniform highp
// float _Alpha;` ends with type "float" and name "_Alpha".
std::optional<ShaderProperty> ParseProperty(const std::string& line) {
    std::istringstream words(line.substr(0, line.find(';')));
    std::string type, name;
    for (std::string word; words >> word;) type = std::exchange(name, word);
    // This comes before the type is looked up, so uniforms of other types, such as matrices, are
    // allowed as long as their names do not begin with an underscore.
    if (!name.starts_with('_')) return std::nullopt;

    ShaderProperty property;
    property.name = name;
    property.components =
        Choose<int>(type, {{"sampler2D", 0}, {"float", 1}, {"vec2", 2}, {"vec3", 3}, {"vec4", 4}});
    // Set before the written default is parsed, which can still replace it.
    if (name.ends_with("_ST")) property.defaultValue = {1, 1, 0, 0};
    constexpr std::string_view kDefaultMark = "// =";
    // The default stands in a comment that the compiler ignores, as in `uniform float _Alpha; // =
    // 0.5`, so the whole line is searched and not just the part before the semicolon.
    if (const std::size_t mark = line.find(kDefaultMark); mark != std::string::npos) {
        ParseDefault(property, line.substr(mark + kDefaultMark.size()));
    }
    return property;
}

fs::path FindInclude(const fs::path& includer, const std::string& name) {
    // Climbs from the includer's folder and stops after a folder named "shaders", or at the root,
    // which is not searched itself. The path is made absolute first, as a relative one would run
    // out of parents too early.
    for (fs::path folder = fs::absolute(includer).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        // Normalised, so that an include reached by way of ".." has the same path as one reached
        // directly, and `Read` knows it again.
        if (fs::is_regular_file(folder / name)) return (folder / name).lexically_normal();
        if (folder.filename() == "shaders") break;
    }
    throw LineFault(fmt::format("there is no file '{}' to include", name));
}

class Parser {
public:
    ShaderSource Parse(const fs::path& file) {
        Read(file);
        if (!_hasVertexStage || !_hasFragmentStage) {
            throw std::runtime_error(fmt::format(
                "{}:1: a shader needs '#pragma vertex' and '#pragma fragment'", file.string()));
        }
        return std::move(_source);
    }

private:
    enum class Stage { Both, Vertex, Fragment };

    void Read(const fs::path& file) {
        if (std::ranges::find(_source.files, file) != _source.files.end()) return;
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
        _source.files.push_back(file);
        const int base = static_cast<int>(_source.files.size()) * kLinesPerFile;

        int number = 0;
        Emit(fmt::format("#line {}", base + 1));
        for (std::string line; std::getline(stream, line);) {
            ++number;
            try {
                Emit(Consume(line, file) ? fmt::format("#line {}", base + number + 1) : line);
            } catch (const LineFault& fault) {
                // Rethrown as a plain `runtime_error`, which the outer `Read` calls do not catch,
                // so a fault inside an include keeps the innermost file and line.
                throw std::runtime_error(
                    fmt::format("{}:{}: {}", file.string(), number, fault.what()));
            }
        }
    }

    /// True when the line is ours and not the compiler's.
    bool Consume(const std::string& line, const fs::path& file) {
        std::string first, second, third;
        std::istringstream(line) >> first >> second >> third;
        if (first == "uniform") {
            // The declaration is only noted here and still goes to the compiler.
            if (auto property = ParseProperty(line)) _source.properties.push_back(*property);
        } else if (first == "#include") {
            Read(FindInclude(file, Quoted(line)));
        } else if (first == "#pragma") {
            ApplyPragma(second, second == "name" ? Quoted(line) : third);
        }
        return first == "#include" || first == "#pragma";
    }

    void ApplyPragma(const std::string& name, const std::string& value) {
        RenderState& state = _source.state;
        if (name == "vertex") {
            _stage = Stage::Vertex;
            _hasVertexStage = true;
        } else if (name == "fragment") {
            _stage = Stage::Fragment;
            _hasFragmentStage = true;
        } else if (name == "name") {
            _source.alias = value;
        } else if (name == "queue") {
            _source.queue = ParseQueue(value);
        } else if (name == "blend") {
            state.blend = Choose<BlendMode>(value, {{"off", BlendMode::Off},
                                                    {"alpha", BlendMode::Alpha},
                                                    {"premultiplied", BlendMode::Premultiplied},
                                                    {"additive", BlendMode::Additive},
                                                    {"multiply", BlendMode::Multiply}});
        } else if (name == "cull") {
            state.cull = Choose<CullMode>(
                value,
                {{"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}});
        } else if (name == "depth_write") {
            state.writesDepth = ParseSwitch(value);
        } else if (name == "depth_test") {
            state.testsDepth = ParseSwitch(value);
        } else if (name == "depth_bias") {
            state.depthBias = ParseNumber<float>(value);
        } else if (name == "stencil") {
            state.drawsPixelsOnce = Choose<bool>(value, {{"once", true}, {"off", false}});
        } else {
            throw LineFault(fmt::format("unknown pragma '{}'", name));
        }
    }

    void Emit(const std::string& line) {
        if (_stage != Stage::Fragment) _source.vertexText += line + '\n';
        if (_stage != Stage::Vertex) _source.fragmentText += line + '\n';
    }

    ShaderSource _source;
    Stage _stage = Stage::Both;
    bool _hasVertexStage = false;
    bool _hasFragmentStage = false;
};

}  // namespace

ShaderSource ShaderSource::Load(const fs::path& file) {
    return Parser().Parse(file);
}

std::string ShaderSource::WithFileNames(const std::string& messages) const {
    std::istringstream lines(messages);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        // Drivers write the place as "0:12", "0(12)" or "ERROR: 0:12".
        int place = 0;
        int length = 0;
        // A line without a zero gives its own end, where `sscanf` matches nothing and leaves both
        // numbers at 0.
        const std::size_t start = std::min(line.find('0'), line.size());
        std::sscanf(line.c_str() + start, "0%*[:(]%9d%n", &place, &length);
        const auto file = static_cast<std::size_t>(place / kLinesPerFile);
        if (file >= 1 && file <= files.size()) {
            result += fmt::format("{}:{}{}\n", files[file - 1].string(), place % kLinesPerFile,
                                  line.substr(start + static_cast<std::size_t>(length)));
        } else {
            result += fmt::format("{}: {}\n", files.front().string(), line);
        }
    }
    return result;
}

}  // namespace Engine
