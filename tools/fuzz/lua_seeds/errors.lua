function start()
    local ok, message = pcall(function() error("no such widget") end)
    if not ok then return message end
end
function update()
    error({ code = 3 })
end
