function update()
end
