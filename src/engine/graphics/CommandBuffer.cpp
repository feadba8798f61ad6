/*
 * Each recording method packs its arguments into a command struct and appends it to one vector,
 * whose order is the order of execution. Nothing is checked or sent to the device here, so a
 * missing texture or a wrong size shows up as a logged failure when the buffer runs. Arguments are
 * moved or copied into the command, which therefore does not depend on the caller's variables.
 */
#include "engine/graphics/CommandBuffer.h"

#include "engine/graphics/Command.h"

namespace Engine {

using namespace Commands;

CommandBuffer::CommandBuffer(std::string name) : name(std::move(name)) {}
// The moves and the destructor are defaulted here and not in the header, because the vector needs
// the complete Command type to destroy its elements, and the header only declares it.
CommandBuffer::CommandBuffer(CommandBuffer&&) noexcept = default;
CommandBuffer& CommandBuffer::operator=(CommandBuffer&&) noexcept = default;
CommandBuffer::~CommandBuffer() = default;

void CommandBuffer::Clear() {
    commands.clear();
}

std::size_t CommandBuffer::Size() const {
    return commands.size();
}

void CommandBuffer::SetRenderTarget(TargetId color, TargetId secondColor) {
    // The further two targets stay empty, so targets three and four of an earlier command are not
    // carried over.
    commands.push_back({SetTargets{std::move(color), std::move(secondColor)}});
}

void CommandBuffer::SetRenderTargets(TargetId color, TargetId secondColor, TargetId thirdColor,
                                     TargetId fourthColor) {
    commands.push_back({SetTargets{
        std::move(color), std::move(secondColor), {std::move(thirdColor), std::move(fourthColor)}}});
}

void CommandBuffer::ClearRenderTarget(bool clearsDepth, bool clearsColor, const Color& color) {
    commands.push_back({ClearTarget{clearsDepth, clearsColor, color.Rgba()}});
}

void CommandBuffer::EnableScissor(const PixelRect& area) {
    commands.push_back({SetScissor{area}});
}

void CommandBuffer::DisableScissor() {
    // An optional without a value is what tells the runner to disable it.
    commands.push_back({SetScissor{}});
}

void CommandBuffer::SetViewProjection(const Mat4& view, const Mat4& projection) {
    commands.push_back({SetMatrices{view, projection}});
}

void CommandBuffer::DrawMesh(Ref<Mesh> mesh, const Mat4& model, Ref<Material> material, int subMesh, int pass,
                             const PropertyBlock* properties) {
    // The block behind the pointer need only live until this call returns. Null becomes an empty
    // block, so the runner can pass the address of the command's own block without a check.
    commands.push_back({Draw{std::move(mesh), std::move(material), model, subMesh, pass,
                             properties ? *properties : PropertyBlock()}});
}

void CommandBuffer::Blit(TargetId source, TargetId destination) {
    commands.push_back({BlitPlain{std::move(source), std::move(destination)}});
}

void CommandBuffer::Blit(TargetId source, TargetId destination, Ref<Material> material, int pass) {
    commands.push_back({BlitWithPass{std::move(source), std::move(destination), std::move(material), pass}});
}

void CommandBuffer::WriteBytes(TargetId source, TargetId destination) {
    // Qualified, because inside the class the bare name finds this method before the struct.
    commands.push_back({Commands::WriteBytes{std::move(source), std::move(destination)}});
}

void CommandBuffer::CopyTexture(TargetId source, TargetId destination) {
    // No area means the whole source. The rectangle is worked out at run time, since a temporary
    // named by its id may have no texture, and so no size, while recording.
    commands.push_back({Copy{std::move(source), std::move(destination), std::nullopt}});
}

void CommandBuffer::CopyTexture(TargetId source, TargetId destination, const PixelRect& area) {
    commands.push_back({Copy{std::move(source), std::move(destination), area}});
}

void CommandBuffer::GetTemporary(PropertyId id, const TextureDescription& description) {
    // Only the description is stored. Later commands can already refer to `id`, provided that they
    // stand after this one in the buffer.
    commands.push_back({TakeTemporary{id, description}});
}

void CommandBuffer::ReleaseTemporary(PropertyId id) {
    commands.push_back({ReturnTemporary{id}});
}

void CommandBuffer::SetGlobalFloat(PropertyId id, float value) {
    // The five value setters share one command and differ just in the type that they hand to
    // PropertyValue.
    commands.push_back({SetValue{id, value}});
}

void CommandBuffer::SetGlobalInt(PropertyId id, int value) {
    commands.push_back({SetValue{id, value}});
}

void CommandBuffer::SetGlobalVector(PropertyId id, const Vec4& value) {
    commands.push_back({SetValue{id, value}});
}

void CommandBuffer::SetGlobalColor(PropertyId id, const Color& value) {
    commands.push_back({SetValue{id, value}});
}

void CommandBuffer::SetGlobalMatrix(PropertyId id, const Mat4& value) {
    commands.push_back({SetValue{id, value}});
}

void CommandBuffer::SetGlobalTexture(PropertyId id, TargetId texture) {
    commands.push_back({SetTexture{id, std::move(texture)}});
}

void CommandBuffer::SetKeyword(std::shared_ptr<Material> material, PropertyId keyword, bool isEnabled) {
    commands.push_back({SwitchKeyword{std::move(material), keyword, isEnabled}});
}

std::shared_ptr<Readback> CommandBuffer::RequestReadback(TargetId source, Readback::Callback onDone) {
    // One reference goes into the command and one to the caller, who can poll the request or wait
    // for its callback. If the buffer is cleared before it runs, nothing completes the request.
    auto request = std::make_shared<Readback>();
    commands.push_back({ReadBack{std::move(source), request, std::move(onDone)}});
    return request;
}

void CommandBuffer::WaitForReadbacks() {
    // Acts at its place in the buffer: a read-back recorded after it is not waited for.
    commands.push_back({AwaitReadbacks{}});
}

} // namespace Engine
